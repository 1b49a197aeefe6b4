#include "engine/ports/Web.h"

#include "engine/ports/HostSettings.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Workers.h"
#include "tests/support/SandboxTest.h"

namespace Sandbox {
namespace {

class WebThreads : public SandboxTest {
protected:
    WebThreads()
    {
        const auto echo = [](Server&, const HttpRequest& request) {
            return HttpReply::Of(
                ToBytes(request.method + request.Header("X-Note") + std::string(AsText(request.body))));
        };
        for (const char* method : {"GET", "PUT"})
            GetServer().OnHttp(method, "/echo", echo);
    }

    std::string Echo() { return GetServer().HttpsOrigin() + "/echo"; }

    WebResponse Await(const WebOperation& operation)
    {
        EXPECT_TRUE(RunUntil([&] { return operation.IsDone(); }));
        return operation.Response();
    }
};

TEST_F(WebThreads, GivesAnswersAndErrorsInTheNextFrame)
{
    const Task<WebResponse> put = Web::Send({Echo(), "PUT", {{"X-Note", " a "}}, ToBytes("b")}).ToTask();
    RunFrames();
    EXPECT_EQ(put.Result().Text(), "PUTab");
    EXPECT_EQ(put.Result().Header("content-length"), "5");

    Files::WriteText(Folder() / "a b#.txt", "file");
    EXPECT_EQ(Web::Fetch(WebRequest::Get(Web::FileUrl(Folder() / "a b#.txt"))).Text(), "file");
    EXPECT_EQ(Await(Web::Send(WebRequest::Get(GetServer().HttpOrigin() + "/none"))).result, WebResult::ProtocolError);

    const WebRequest refused[] = {
        WebRequest::Get(""),
        WebRequest::Get("ftp://127.0.0.1/x"),
        WebRequest::Get(Web::FileUrl(Folder() / "none")),
        {Echo(), "GET", {{"X-Note", "a\r\nX-Other: b"}}},
    };
    for (const WebRequest& request : refused)
        EXPECT_EQ(Await(Web::Send(request)).result, WebResult::ConnectionError) << request.url;
}

TEST_F(WebThreads, ACertificateIsTrustedOnlyThroughTheSetting)
{
    HostSettings::Remove(Web::TRUSTED_CERTIFICATE);
    EXPECT_THAT(Await(Web::Send(WebRequest::Get(Echo()))).error, testing::HasSubstr("certificate"));
}

TEST_F(WebThreads, HeldRepliesAndTimeOutsFollowTheEnginesClock)
{
    GetServer().Inject("/echo", Fault::Delay(5));
    const WebOperation patient = Web::Send(WebRequest::Get(Echo()));
    const WebOperation hasty = Web::Send({.url = Echo(), .timeout = Duration::FromSeconds(4)});
    const WebOperation aborted = Web::Send(WebRequest::Get(Echo()));
    RunSeconds(1);
    aborted.Abort();
    EXPECT_EQ(Await(aborted).error, "Request aborted");
    EXPECT_TRUE(Await(hasty).hasTimedOut);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 4, 0.1);
    EXPECT_EQ(Await(patient).Text(), "GET");
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 5, 0.1);
}

TEST_F(WebThreads, ABackgroundRequestEndsOnceAlsoWhenTheRunDoes)
{
    std::vector<std::string> outcomes;
    const auto note = [&](const WebResponse& response) {
        EXPECT_FALSE(MainThread::IsCurrent());
        outcomes.push_back(response.Text() + response.error);
    };
    GetServer().Inject("/echo", Fault::Hold());
    Web::SendInBackground(WebRequest::Get(Echo()), note);
    RunSeconds(1);
    EXPECT_THAT(Web::OpenRequests(), testing::ElementsAre(Echo()));
    Web::ReleaseHeldReplies();
    Web::SendInBackground(WebRequest::Get(Echo()), note);
    Web::Send(WebRequest::Get(Echo()), [](const WebResponse&) { FAIL(); });
    RunFrames();
    StopEngine();
    EXPECT_THAT(outcomes, testing::ElementsAre("GET", "Request aborted"));
}

} // namespace
} // namespace Sandbox
