/*
 * Checks the way from the engine's log and from unhandled exceptions to the sandbox device's crash
 * reporter, and the stack trace parser on its own. Logged errors arrive as reports and handled
 * exceptions as exceptions with parsed frames, so the tests look at two separate lists.
 */
#include "telemetry/crash/CrashReporter.h"

#include "sandbox/device/Device.h"
#include "sandbox/device/crash/DeviceCrashReporter.h"
#include "telemetry/crash/CrashReporterImpl.h"
#include "tests/support/EngineTest.h"

namespace Veltrix::FirebaseCrashlytics {
namespace {

using Internal::Impl;
using Internal::StackFrame;
using testing::ElementsAre;
using testing::Field;
using Frame = Sandbox::DeviceCrashReporter::Frame;

class CrashReporterTest : public EngineTest {
protected:
    // m_device is a member and so is built before this body runs: the device is there when Init is
    // called.
    CrashReporterTest() { CrashReporter::Init(); }

    Sandbox::DeviceCrashReporter& Reporter() { return m_device.Get<Sandbox::DeviceCrashReporter>(); }

    Sandbox::Device m_device{GetRuntime(), Folder()};
};

TEST_F(CrashReporterTest, ErrorLinesAndExceptionsReachTheActivityButNotWarnings)
{
    LogInfo("hello");
    LogWarning("careful");
    LogError("broken");
    LogException(InvalidOperationError("bad state"));
    EXPECT_EQ(TakeErrors("broken"), 1);
    EXPECT_EQ(TakeErrors("bad state"), 1);

    using Report = Sandbox::DeviceCrashReporter::CrashReport;
    EXPECT_THAT(Reporter().Reports(),
                ElementsAre(AllOf(Field(&Report::message, "broken"), Field(&Report::type, "Error")),
                            AllOf(Field(&Report::message, testing::HasSubstr("bad state")),
                                  Field(&Report::type, "Exception"))));
    // Logged exceptions count as reports. Only HandleException fills this list.
    EXPECT_TRUE(Reporter().Exceptions().empty());
}

TEST_F(CrashReporterTest, AnUnhandledExceptionIsSplitIntoNameAndReason)
{
    const std::string trace = "Sample.Foo.Bar (int x) (at <filename unknown>:0)\n"
                              "Sample.Main.Run () (at /src/Main.cs:42)\n"
                              "not a frame";
    CrashReporter::HandleException(InvalidOperationError("NullReferenceException:  Object reference not set "), trace);
    CrashReporter::HandleException(InvalidOperationError("no colon here"));

    const auto exceptions = Reporter().Exceptions();
    ASSERT_EQ(exceptions.size(), 2u);
    // The text is split at the colon, both halves are trimmed, and they are joined again with " :
    // ".
    EXPECT_EQ(exceptions[0].message, "NullReferenceException : Object reference not set");
    // The first line has no known file, so the class name takes its place and the line number is
    // 0. The second line is read in the same way, which is why its 42 is lost. The third line is
    // no frame and is skipped.
    EXPECT_THAT(exceptions[0].stackTrace, ElementsAre(Frame{"Sample.Foo", "Bar", "Sample.Foo", 0},
                                                      Frame{"Sample.Main", "Run", "Sample.Main", 0}));
    // Without a colon the whole text is the reason, and the name falls back to "Exception".
    EXPECT_EQ(exceptions[1].message, "Exception : no colon here");
    EXPECT_TRUE(exceptions[1].stackTrace.empty());
    EXPECT_EQ(TakeLog(LogLevel::Info, "[Crashlytics]: Recording exception: no colon here"), 1);
}

TEST_F(CrashReporterTest, WithoutAnActivityAnErrorLineIsNotedOnceAndNothingLoops)
{
    struct NoActivity final : IJavaBridge {
        JavaObject FindClass(std::string_view name) override { throw JavaError("no class {}", name); }
        JavaObject CurrentActivity() override { return {}; }
    };
    Ports::Provide<IJavaBridge>(std::make_shared<NoActivity>());
    LogError("first");
    LogError("second");
    EXPECT_EQ(TakeErrors("first"), 1);
    EXPECT_EQ(TakeErrors("second"), 1);
    // The note is an info line, which is not reported in turn. As an error line it would come back
    // to the reporter.
    EXPECT_EQ(TakeLog(LogLevel::Info, "Couldn't get an instance of the Crashlytics class!"), 1);
}

TEST(StackTraceTest, FramesAreReadByTheFormOfTheFirstLine)
{
    struct Case {
        std::string trace;
        std::vector<StackFrame> frames;
    };
    const Case cases[] = {
        {"Sample.Foo.Bar (int x) (at <filename unknown>:0)", {{"Sample.Foo", "Bar", "Sample.Foo", "0"}}},
        {"A.B.C (x) (at C:\\game\\File.cs:17)\nD.E ()\nF.G (y) (at /a/b.cs:3)",
         {{"A.B", "C", "File.cs", "17"}, {"F", "G", "b.cs", "3"}}},
        {"A.B.C () (at /x/<filename unknown>:9)", {{"A.B", "C", "A.B", "0"}}},
        {"A.B (x)\nC.D (y) (at /f.cs:1)", {{"A", "B", "A", "0"}, {"C", "D", "C", "0"}}},
        {"Program:Main ()\nA.B ()", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Impl::ParseStackTraceString(c.trace), c.frames) << c.trace;
}

} // namespace
} // namespace Veltrix::FirebaseCrashlytics
