#pragma once

#include "engine/base/Namespaces.h"

#include <memory>
#include <string_view>

namespace Engine {

/// A regular expression that is safe to run on outside text: its search is bounded in time and stack.
class Pattern {
public:
    /// Throws FormatError.
    explicit Pattern(std::string_view expression);

    /// Whether it matches anywhere in the text. False if the search has to be given up.
    bool IsFoundIn(std::string_view text) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> m_compiled;
};

} // namespace Engine
