#pragma once

#include "engine/base/Encoding.h"
#include "engine/base/Log.h"
#include "tests/support/TileDecoding.h"

#include <gmock/gmock.h>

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

/// Collects what the map module logs.
class TileTest : public testing::Test {
protected:
    std::string TakeLog() { return std::exchange(m_log, {}); }
    void TearDown() override { EXPECT_EQ(m_log, ""); }

private:
    std::string m_log;
    LogSink m_sink{[this](LogLevel, std::string_view line) { m_log += fmt::format("{}\n", line); }};
};

} // namespace Veltrix::Platform::Maps::Internal
