/*
 * Records what the plugin reports during a run, so that it can be examined: its log, stages, open
 * batches and debug information. Each method takes the same mutex, and the getters return copies,
 * so a reader never holds on to data that a later report changes.
 */
#include "sandbox/device/PluginProbe.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "sandbox/device/Device.h"
#include "sandbox/device/HeapBlocks.h"
#include "sandbox/server/ActionId.h"

namespace Sandbox {

namespace {

// Once this many lines are held, each new one overwrites the oldest, which bounds the memory of a
// long run.
constexpr size_t MAX_LOG_LINES = 5000;

const Device::Extension PLUGIN([](Device& device) {
    device.Add<PluginProbe>();
    // On a phone this hands the application's context to the plugin; here the plugin asks the device.
    device.Java().Define("com.veltrixlabs.vyr.pellam.PellamUtil").Method("init", Unowned([] {}));
});

} // namespace

std::string PluginProbe::LogText() const
{
    const std::lock_guard lock(m_mutex);
    // Until the log is full m_oldestLine is 0, so this takes everything and the next step adds
    // nothing. After 5001 lines it is 1: slots 1 to 4999 come first, then slot 0, the newest.
    std::vector<std::string> inOrder(m_log.begin() + static_cast<std::ptrdiff_t>(m_oldestLine), m_log.end());
    inOrder.insert(inOrder.end(), m_log.begin(), m_log.begin() + static_cast<std::ptrdiff_t>(m_oldestLine));
    return Text::Join("\n", inOrder);
}

std::vector<Quarnix::PluginState> PluginProbe::Stages() const
{
    const std::lock_guard lock(m_mutex);
    return m_stages;
}

std::vector<std::string> PluginProbe::OpenBatches() const
{
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> lines;
    for (const auto& [rpcId, methods] : m_openBatches)
        lines.push_back(
            fmt::format("RPC-{}: {}", rpcId, Text::Join(", ", std::vector<ActionId>(methods.begin(), methods.end()))));
    return lines;
}

size_t PluginProbe::HeapBytes() const
{
    const std::lock_guard lock(m_mutex);
    // Counts only the log, including the room reserved for lines still to come.
    return HeapBlocks::OfLines(m_log);
}

Bytes PluginProbe::DebugInfo() const
{
    const std::lock_guard lock(m_mutex);
    return m_debugInfo;
}

void PluginProbe::Log(std::string_view group, Quarnix::LogLevel level, std::string_view message)
{
    const std::string line = fmt::format("[plugin{}{}] {}", group.empty() ? "" : " ", group, message);
    // Relies on the plugin's levels running from grave to trivial: Warning goes out as a warning,
    // anything below it as an error, and the rest stays in the record alone.
    if (level <= Quarnix::LogLevel::Warning)
        WriteLog(level == Quarnix::LogLevel::Warning ? LogLevel::Warning : LogLevel::Error, line);

    const std::lock_guard lock(m_mutex);
    if (m_log.size() < MAX_LOG_LINES) {
        // All the room at once, so that only the lines' own blocks come and go afterwards.
        m_log.reserve(MAX_LOG_LINES);
        m_log.push_back(line);
        return;
    }
    m_log[m_oldestLine] = line;
    m_oldestLine = (m_oldestLine + 1) % MAX_LOG_LINES;
}

void PluginProbe::AddStage(Quarnix::PluginState stage)
{
    const std::lock_guard lock(m_mutex);
    m_stages.push_back(stage);
}

void PluginProbe::OpenBatch(int32_t rpcId, std::vector<int32_t> methods)
{
    const std::lock_guard lock(m_mutex);
    // A batch reported again under the same id replaces its methods.
    m_openBatches[rpcId] = std::move(methods);
}

void PluginProbe::CloseBatch(int32_t rpcId)
{
    const std::lock_guard lock(m_mutex);
    // Closing an id that is not open does nothing.
    m_openBatches.erase(rpcId);
}

void PluginProbe::SetDebugInfo(Bytes debugInfo)
{
    const std::lock_guard lock(m_mutex);
    m_debugInfo = std::move(debugInfo);
}

} // namespace Sandbox
