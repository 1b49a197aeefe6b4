#pragma once

#include "engine/base/Log.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Sandbox {

/// Keeps every line of the client's logs, and notices those that a journey did not expect. Texts match in part.
class LogWatch {
public:
    /// Lets an error line pass while it lives; see AllowErrorWhileAlive.
    class Allowance {
    public:
        Allowance(Allowance&& other) noexcept;
        Allowance& operator=(Allowance&&) = delete;
        ~Allowance();

    private:
        friend LogWatch;
        Allowance(LogWatch& watch, uint64_t id);

        LogWatch* m_watch;
        uint64_t m_id;
    };

    LogWatch();

    /// Listens to the platform modules' log too, until the running engine ends.
    void WatchPlatformLog();

    /// From now on such error lines pass; at least one must come.
    void ExpectError(std::string text);
    /// From now on such error lines pass, if they come.
    void AllowError(std::string text);
    /// Such error lines pass, if they come, only while the allowance lives: a step allows what it alone causes.
    [[nodiscard]] Allowance AllowErrorWhileAlive(std::string text);
    /// From now on no line of any level may contain this.
    void Forbid(std::string text);

    int Count(std::string_view text) const;
    /// The first line that should not have come.
    std::optional<std::string> Offence() const;
    /// The first expected error that has not come.
    std::optional<std::string> Missing() const;
    std::string LastLines(size_t count = SIZE_MAX) const;
    /// The heap that the kept lines hold, which grows with every line: a measure of the client's own heap leaves it
    /// out.
    size_t HeapBytes() const;

    void Add(std::string line, bool isError = false);

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_allowed;
    /// The allowances that live, by their id.
    std::vector<std::pair<uint64_t, std::string>> m_allowedWhileAlive;
    uint64_t m_allowances = 0;
    std::vector<std::string> m_missing;
    std::vector<std::string> m_forbidden;
    std::optional<std::string> m_offence;
    LogSink m_sink;
};

} // namespace Sandbox
