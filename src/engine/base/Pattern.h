#pragma once

#include "engine/base/Namespaces.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A regular expression that is safe to run on outside text: its search is bounded in time and stack.
class Pattern {
public:
    /// Throws FormatError.
    explicit Pattern(std::string_view expression);

    /// Whether it matches anywhere in the text. False if the search has to be given up.
    bool IsFoundIn(std::string_view text) const;

    /// The first match: the text of each named group, none for a group that took no part in it.
    struct Match {
        std::vector<std::pair<std::string, std::optional<std::string>>> groups;
        std::optional<std::string> Group(std::string_view name) const;
    };
    /// None if there is no match, or if the search has to be given up.
    std::optional<Match> FindIn(std::string_view text) const;
    /// The matches one after the other, counted up to the limit. The limit if the search has to be given up.
    size_t CountIn(std::string_view text, size_t limit) const;

private:
    struct Compiled;
    struct Search;
    std::shared_ptr<const Compiled> m_compiled;
};

} // namespace Engine
