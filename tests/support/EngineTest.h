#pragma once

#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <optional>

namespace Engine {

/// Gives a test a fresh engine with a simulated clock, and a folder of its own. The test fails on any error
/// line in the log that it does not take.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    Runtime& GetRuntime() { return *m_runtime; }
    /// Ends the engine and starts another, as a new process would. The folder stays.
    void RestartEngine();
    void StopEngine() { m_runtime.reset(); }

    /// Each frame first waits for work that is under way on other threads.
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Runs frames until the condition holds; false if the simulated time runs out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

    /// Removes the lines of that level that contain the text, and tells how many there were.
    /// Exceptions count as errors.
    int TakeLog(LogLevel level, std::string_view text);
    int TakeErrors(std::string_view text) { return TakeLog(LogLevel::Error, text); }
    /// Every line not yet taken.
    std::string LogText();

    /// Removed after the test.
    const std::filesystem::path& Folder() const { return m_folder.Path(); }

private:
    std::mutex m_logMutex;
    std::vector<std::pair<LogLevel, std::string>> m_log;
    LogSink m_sink;
    TempFolder m_folder;
    std::optional<Runtime> m_runtime;
};

} // namespace Engine
