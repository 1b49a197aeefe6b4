#pragma once

#include "engine/base/Log.h"

#include <mutex>
#include <optional>
#include <vector>

namespace Sandbox {

/// Keeps every line of the client's logs, and notices those that a journey did not expect. Texts match in part.
class LogWatch {
public:
    LogWatch();

    /// Listens to the platform modules' log too, until the running engine ends.
    void WatchPlatformLog();

    /// From now on such error lines pass; at least one must come.
    void ExpectError(std::string text);
    /// From now on such error lines pass, if they come.
    void AllowError(std::string text);
    /// From now on no line of any level may contain this.
    void Forbid(std::string text);

    int Count(std::string_view text) const;
    /// The first line that should not have come.
    std::optional<std::string> Offence() const;
    /// The first expected error that has not come.
    std::optional<std::string> Missing() const;
    std::string LastLines(size_t count = SIZE_MAX) const;

    void Add(std::string line, bool isError = false);

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_allowed;
    std::vector<std::string> m_missing;
    std::vector<std::string> m_forbidden;
    std::optional<std::string> m_offence;
    LogSink m_sink;
};

} // namespace Sandbox
