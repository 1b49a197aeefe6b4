/*
 * Gathers log lines from the engine's sink and, on request, from a platform stream into one list
 * through Add, which judges each line as it arrives. The verdicts stay as state, the first
 * offending line and the expected errors still awaited, for a caller to ask after later. One mutex
 * guards the lists and verdicts. A rule counts only for lines added after it, so it has to be set
 * before the step that logs.
 */
#include "sandbox/journeys/driver/LogWatch.h"

#include "engine/base/Enum.h"
#include "foundation/logging/Log.h"
#include "sandbox/device/HeapBlocks.h"

namespace Sandbox {

namespace {

namespace Debugging = Veltrix::Platform::Debugging;

class PlatformStream final : public Debugging::ILogStream {
public:
    explicit PlatformStream(LogWatch& watch)
        : m_watch(watch)
    {
    }

    void LogMessage(std::string_view channel, Debugging::LogLevel level, std::string_view message) override
    {
        m_watch.Add(fmt::format("{} [{}]: {}", level, channel, message), level <= Debugging::LogLevel::Error);
    }

private:
    LogWatch& m_watch;
};

} // namespace

// m_sink is declared last, so it is built after the mutex and the lists that its callback uses,
// and destroyed before them.
LogWatch::LogWatch()
    : m_sink([this](LogLevel level, std::string_view line) {
        Add(fmt::format("{}: {}", level, line), level >= LogLevel::Error);
    })
{
}

void LogWatch::WatchPlatformLog()
{
    // The stream holds a plain reference to this watch, which must therefore outlive it.
    Debugging::LogService::AddStream(std::make_shared<PlatformStream>(*this));
}

void LogWatch::ExpectError(std::string text)
{
    const std::lock_guard lock(m_mutex);
    m_allowed.push_back(text);
    m_missing.push_back(std::move(text));
}

void LogWatch::AllowError(std::string text)
{
    const std::lock_guard lock(m_mutex);
    m_allowed.push_back(std::move(text));
}

LogWatch::Allowance LogWatch::AllowErrorWhileAlive(std::string text)
{
    const std::lock_guard lock(m_mutex);
    // The id, 1 for the first allowance, tells apart two allowances of the same text, so the end
    // of one leaves the other in force.
    m_allowedWhileAlive.emplace_back(++m_allowances, std::move(text));
    return {*this, m_allowances};
}

LogWatch::Allowance::Allowance(LogWatch& watch, uint64_t id)
    : m_watch(&watch)
    , m_id(id)
{
}

// The source is left with a null watch, so its destructor returns early and the entry lasts as
// long as the new owner.
LogWatch::Allowance::Allowance(Allowance&& other) noexcept
    : m_watch(std::exchange(other.m_watch, nullptr))
    , m_id(other.m_id)
{
}

LogWatch::Allowance::~Allowance()
{
    if (!m_watch)
        return;
    const std::lock_guard lock(m_watch->m_mutex);
    std::erase_if(m_watch->m_allowedWhileAlive, [&](const auto& allowed) { return allowed.first == m_id; });
}

void LogWatch::Forbid(std::string text)
{
    const std::lock_guard lock(m_mutex);
    m_forbidden.push_back(std::move(text));
}

int LogWatch::Count(std::string_view text) const
{
    const std::lock_guard lock(m_mutex);
    return static_cast<int>(
        std::ranges::count_if(m_lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::optional<std::string> LogWatch::Offence() const
{
    const std::lock_guard lock(m_mutex);
    return m_offence;
}

std::optional<std::string> LogWatch::Missing() const
{
    const std::lock_guard lock(m_mutex);
    return m_missing.empty() ? std::nullopt : std::optional(m_missing.front());
}

std::string LogWatch::LastLines(size_t count) const
{
    const std::lock_guard lock(m_mutex);
    std::string text;
    for (const std::string& line : std::span(m_lines).last(std::min(count, m_lines.size())))
        text += line + '\n';
    return text;
}

size_t LogWatch::HeapBytes() const
{
    const std::lock_guard lock(m_mutex);
    return HeapBlocks::OfLines(m_lines);
}

void LogWatch::Add(std::string line, bool isError)
{
    const std::lock_guard lock(m_mutex);
    const auto isInLine = [&](const std::string& text) { return line.find(text) != std::string::npos; };
    // One error line clears every awaited text that it contains, duplicates too; a line that is no
    // error clears none.
    if (isError)
        std::erase_if(m_missing, isInLine);
    const auto isAllowed = [&] {
        return std::ranges::any_of(m_allowed, isInLine)
               || std::ranges::any_of(m_allowedWhileAlive,
                                      [&](const auto& allowed) { return isInLine(allowed.second); });
    };
    // A forbidden text offends even in an allowed error. Only the first offence is kept, copied
    // before the line is moved away.
    if (!m_offence && (std::ranges::any_of(m_forbidden, isInLine) || (isError && !isAllowed())))
        m_offence = line;
    m_lines.push_back(std::move(line));
}

} // namespace Sandbox
