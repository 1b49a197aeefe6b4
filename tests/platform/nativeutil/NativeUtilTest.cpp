#include "engine/base/Files.h"
#include "engine/ports/Folders.h"
#include "platform/nativeutil/PushApi.h"
#include "platform/nativeutil/localization/LocalizerFromStreamingAssets.h"
#include "platform/nativeutil/logging/NativeLog.h"
#include "sandbox/device/Device.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PlatformLog.h"

namespace Veltrix::Platform {
namespace {

using Localization::StreamingAssets::LocalizerFromStreamingAssets;
using Level = Debugging::LogLevel;
namespace Log = Debugging::Log;

class NativeUtilTest : public EngineTest {
protected:
    static void WriteTable(const std::string& language, std::string_view json)
    {
        Files::WriteText(Folders::StreamingAssets() / "vyr-localization/social" / (language + ".json"), json);
    }

    Sandbox::Device device{GetRuntime(), Folder()};
};

TEST_F(NativeUtilTest, TheLogChecksItsLevelBeforeFormatting)
{
    EXPECT_FALSE(Log::IsErrorEnabled());
    CapturePlatformLog();
    Debugging::LogService::SetChannelMaxLogLevel("quiet", Level::Warning);
    Log::InfoToChannel("quiet", "{broken", 1);
    Log::LogToChannel("", Level::Trace, "{broken", 1);
    Log::Verbose("a {0}", 5);
    Log::WarnToChannel("quiet", "{as it stands");
    EXPECT_EQ(LogText(), "a 5\nquiet: {as it stands\n");

    Debugging::Assert::That(false, "n={0}", 3);
    EXPECT_EQ(TakeErrors("Assert hit!  Details: n=3\nYou might"), 1);
}

TEST_F(NativeUtilTest, ForwardsTheAndroidLog)
{
    CapturePlatformLog();
    JavaObject receiver;
    std::string limits;
    const JavaObject api =
        JavaProxy("api")
            .Method("start", Unowned([&](JavaObject given) { receiver = given; }))
            .Method("setChannelMaxLogLevel",
                    Unowned([&](std::string channel, std::string level) { limits += channel + level; }))
            .ToObject();
    device.Java()
        .Define("com.veltrixlabs.platform.nativeutil.VyrLogManagedApi")
        .Method(JavaObject::CONSTRUCTOR, Unowned([api] { return api; }));

    Debugging::NativeLog::SetChannelMaxLogLevel("shop", Level::Warning);
    Debugging::NativeLog::SetChannelMaxLogLevel("shop", Level{9});
    EXPECT_EQ(limits, "shopWARNING");
    receiver.Call("log", "shop", "WARNING", "{late}");
    receiver.Call("log", "shop", "WARN", "dropped");
    EXPECT_EQ(TakeErrors("Received invalid value for log level: 'WARN'"), 1);
    EXPECT_EQ(LogText(), "shop: [native] {late}\n");
}

TEST_F(NativeUtilTest, GetsThePushToken)
{
    using Push::PushApi;
    EXPECT_THROW(PushApi("app", std::nullopt, "sender", "project"), InvalidOperationError);
    PushApi push("app", "key", "sender", "project");
    std::string announced;
    push.TokenChanged += Unowned([&](const std::string& token) { announced = token; });
    EXPECT_EQ(push.GetToken(), std::nullopt);
    RunFrames();
    EXPECT_EQ(push.GetToken(), announced);
    push.DeleteToken();
    EXPECT_EQ(push.GetToken(), std::nullopt);
    push.Dispose();
    EXPECT_THROW(push.GetToken(), InvalidOperationError);

    device.System().platform = HostPlatform::Linux;
    EXPECT_THROW(PushApi("app", "key", "sender", "project"), InvalidOperationError);
}

TEST_F(NativeUtilTest, LocalizesFromPackagedTables)
{
    CapturePlatformLog();
    WriteTable("english", R"({"data": ["hi", "old", "hi", "Hi {0}", "bad", "{1}", "odd"]})");
    LocalizerFromStreamingAssets localizer("social", {"English", "German"});
    EXPECT_TRUE(localizer.SetLanguage("Klingon"));
    EXPECT_EQ(localizer.CurrentLanguage(), "english");
    EXPECT_EQ(localizer.LocalizeFormat("hi", {"Ada"}), "Hi Ada");
    EXPECT_EQ(localizer.LocalizeFormat("bad", {1}), "{1}");
    EXPECT_EQ(TakeErrors("Format exception for key <bad>"), 1);
    EXPECT_EQ(localizer.Localize("odd"), "odd");
    EXPECT_FALSE(localizer.HasKey("odd"));

    // A language that failed to load is tried again, and until then the old texts stay.
    EXPECT_FALSE(localizer.SetLanguage("GERMAN"));
    EXPECT_FALSE(localizer.SetLanguage("german"));
    WriteTable("german", "[");
    EXPECT_THAT([&] { localizer.SetLanguage("german"); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr("vyr-localization/social/german.json")));
    EXPECT_EQ(localizer.Localize("hi"), "Hi {0}");
    WriteTable("german", R"({"data": ["hi", "Hallo"]})");
    EXPECT_TRUE(localizer.SetLanguage("german"));
    WriteTable("german", "[");
    EXPECT_TRUE(localizer.SetLanguage("German"));
    EXPECT_EQ(localizer.Localize("hi"), "Hallo");
    EXPECT_FALSE(localizer.HasKey("bad"));
}

} // namespace
} // namespace Veltrix::Platform
