#pragma once

#include "platform/plugin/AsyncTaskQueue.h"
#include "platform/plugin/QuarnixPlugin.h"
#include "protocol/platform/PlatformGameAction.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedPlugin.h"

namespace Veltrix::Quarnix {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Stands for any message.
using Note = Platform::Protos::PingRequestProto;

inline Note NoteOf(std::string text)
{
    return {.ReturnValue = std::move(text)};
}

/// The bridge over a scripted native side. The test fails on an error in the native log that it does not take.
class BridgeTest : public EngineTest {
protected:
    ~BridgeTest() override { EXPECT_THAT(Errors(), IsEmpty()); }

    std::vector<std::string> Errors() { return native.TakeLog(LogLevel::Error); }
    std::vector<std::string> Warnings() { return native.TakeLog(LogLevel::Warning); }
    static void Drain() { AsyncTaskQueue::GetInstance().ProcessOnMain(10); }

    ScriptedPlugin native;
    QuarnixPlugin plugin{{.ProductName = "Test",
                          .ProductVersion = "1",
                          .GameEntityParser = [](const std::string&, const std::optional<Bytes>& payload) {
                              return Protocol::AnyMessage(Note::Parse(payload.value()));
                          }}};
};

} // namespace Veltrix::Quarnix
