#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/DateTime.h"
#include "platform/plugin/native/NativeRecords.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Sandbox {

/// A run's view into the sandbox's plugin, which it otherwise meets only through the function table.
/// For any thread.
class PluginProbe {
public:
    /// The newest lines of the native debug log.
    std::string LogText() const;
    /// Start, resume, pause and stop, as the plugin was told of them.
    std::vector<Quarnix::PluginState> Stages() const;
    /// One line for each batch that has not been answered.
    std::vector<std::string> OpenBatches() const;
    Bytes DebugInfo() const;
    /// The heap that the kept lines hold, which grows until the newest are all kept: a measure of the client's own
    /// heap leaves it out, as a phone's plugin logs outside the application.
    size_t HeapBytes() const;
    void ReleaseHeldReplies() { m_wantsRelease = true; }
    /// The plugin's exchanges with the server so far: its own polls, and the client's batches.
    int64_t Exchanges() const { return m_exchanges; }
    int64_t Polls() const { return m_polls; }
    /// When the plugin polls next unless the client sends something sooner, on the engine's clock.
    Duration NextPoll() const { return m_nextPoll; }

    // The plugin's side.
    /// Warnings and errors also go to the engine's log, where a run sees them.
    void Log(std::string_view group, Quarnix::LogLevel level, std::string_view message);
    void AddStage(Quarnix::PluginState stage);
    void OpenBatch(int32_t rpcId, std::vector<int32_t> methods);
    void CloseBatch(int32_t rpcId);
    void SetDebugInfo(Bytes debugInfo);
    bool TakeRelease() { return m_wantsRelease.exchange(false); }
    void NoteExchange(bool isPoll, Duration nextPoll)
    {
        m_nextPoll = nextPoll;
        m_polls += isPoll ? 1 : 0;
        ++m_exchanges;
    }

private:
    mutable std::mutex m_mutex;
    /// The newest lines, oldest first from m_oldestLine on, round: a line replaces the oldest once all are kept.
    std::vector<std::string> m_log;
    size_t m_oldestLine = 0;
    std::vector<Quarnix::PluginState> m_stages;
    std::map<int32_t, std::vector<int32_t>> m_openBatches;
    Bytes m_debugInfo;
    std::atomic<bool> m_wantsRelease{false};
    std::atomic<int64_t> m_exchanges{0};
    std::atomic<int64_t> m_polls{0};
    std::atomic<Duration> m_nextPoll{};
};

} // namespace Sandbox
