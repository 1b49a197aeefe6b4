/*
 * Owns the engine of a test, steps its simulated clock frame by frame and collects its log. The
 * sink stores each line under a mutex, tests take the lines they expect, and the destructor
 * reports the error lines that remain.
 */
#include "tests/support/EngineTest.h"

#include "engine/runtime/Workers.h"

#include <cmath>

namespace Engine {

namespace {

int FramesIn(double seconds)
{
    // Rounds to the nearest frame, since a quotient such as 2.9999 would lose a frame if it were
    // cut.
    return static_cast<int>(std::lround(seconds / Runtime::SIMULATED_FRAME_SECONDS));
}

} // namespace

EngineTest::EngineTest()
    : m_sink([this](LogLevel level, std::string_view line) {
        const std::lock_guard lock(m_logMutex);
        // Levels above Error are stored as Error, so the destructor and TakeLog need to compare
        // with one level only.
        m_log.emplace_back(std::min(level, LogLevel::Error), line);
    })
    , m_runtime(std::in_place)
{
}

EngineTest::~EngineTest()
{
    // The engine ends first, so that errors logged during its shutdown are also in the list when
    // it is read.
    m_runtime.reset();
    for (const auto& [level, line] : m_log) {
        if (level == LogLevel::Error)
            ADD_FAILURE() << "Unexpected error line: " << line;
    }
}

void EngineTest::RestartEngine()
{
    m_runtime.reset();
    m_runtime.emplace();
}

void EngineTest::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        if (!Workers::WaitUntilIdle())
            throw std::runtime_error("Work on another thread does not end");
        m_runtime->RunFrame();
    }
}

void EngineTest::RunSeconds(double seconds)
{
    RunFrames(FramesIn(seconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first frame and again after the last, so zero seconds
    // still means one test.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left == 0)
            return false;
        RunFrames();
    }
    return true;
}

int EngineTest::TakeLog(LogLevel level, std::string_view text)
{
    const std::lock_guard lock(m_logMutex);
    return static_cast<int>(std::erase_if(m_log, [&](const auto& line) {
        return line.first == std::min(level, LogLevel::Error) && line.second.find(text) != std::string::npos;
    }));
}

std::string EngineTest::LogText()
{
    const std::lock_guard lock(m_logMutex);
    std::string text;
    for (const auto& [level, line] : m_log)
        text += line + '\n';
    return text;
}

} // namespace Engine
