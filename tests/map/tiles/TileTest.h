#pragma once

#include "engine/base/Encoding.h"
#include "engine/base/Log.h"
#include "foundation/logging/Log.h"
#include "tests/support/TileDecoding.h"

#include <gmock/gmock.h>

#include <atomic>
#include <memory>

namespace Veltrix::Platform::Maps::Internal {

/// Spaces only group the digits for the reader.
inline Bytes Hex(std::string digits)
{
    std::erase(digits, ' ');
    return Encoding::FromHex(digits).value();
}

template <class Step>
std::string ErrorOf(Step step)
{
    try {
        step();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

/// Collects what the map module logs: its channel of the platform log, as "[Maps] text", and the engine's log.
class TileTest : public testing::Test {
protected:
    TileTest() { Debugging::LogService::AddStream(m_platformLog); }
    ~TileTest() override { m_platformLog->isOn = false; }

    std::string TakeLog() { return std::exchange(m_log, {}); }
    void TearDown() override { EXPECT_EQ(m_log, ""); }

private:
    /// The platform log keeps its streams for the whole run: this one stops with its test.
    struct ToEngineLog final : Debugging::ILogStream {
        void LogMessage(std::string_view channel, Debugging::LogLevel level, std::string_view message) override
        {
            if (!isOn)
                return;
            WriteLog(level <= Debugging::LogLevel::Error     ? LogLevel::Error
                     : level == Debugging::LogLevel::Warning ? LogLevel::Warning
                                                             : LogLevel::Info,
                     fmt::format("[{}] {}", channel, message));
        }
        std::atomic<bool> isOn = true;
    };

    std::string m_log;
    LogSink m_sink{[this](LogLevel, std::string_view line) { m_log += fmt::format("{}\n", line); }};
    std::shared_ptr<ToEngineLog> m_platformLog = std::make_shared<ToEngineLog>();
};

} // namespace Veltrix::Platform::Maps::Internal
