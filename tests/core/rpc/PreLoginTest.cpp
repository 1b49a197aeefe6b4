/*
 * Sends small messages over plain HTTP posts, as is done before login, and checks retries,
 * cancelling and the thread on which a reply arrives. The server's handler echoes what it
 * received, so the reply shows how the request was made, while injected faults stand in for a bad
 * network. The last test covers the escaping of text for scripts.
 */
#include "core/api/rpc/HttpEncoder.h"
#include "core/rpc/PreLoginRpcManager.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Workers.h"
#include "protocol/platform/SettingsAction.h"
#include "tests/support/RPCTest.h"

namespace Tavro {

namespace {

using Sandbox::Fault;
using Note = Veltrix::Platform::Protos::DownloadSettingsActionProto;

constexpr const char* PATH = "/prelogin/post";

class PreLoginThreads : public RPCTest {
protected:
    PreLoginThreads()
    {
        InstallRPC();
        GetContainer().Bind<PreLoginRpcManager>().InterfacesOnly();
        StartContainer();
        // The reply packs the scheme, the content type and the sent text into one string, so one
        // comparison checks all three.
        GetServer().OnHttp("POST", PATH, [](Sandbox::Server&, const Sandbox::HttpRequest& request) {
            const std::string scheme = request.isSecure ? "https " : "http ";
            return Sandbox::HttpReply::OfMessage(
                Note{.Sha1 = scheme + request.Header("Content-Type") + " " + Note::Parse(request.body).Sha1});
        });
    }

    Task<Note> Post(Quarnix::CancellationTokenPtr token = nullptr)
    {
        return Resolve<IPreLoginRpcManager>()->SendAsync<Note>(Note{.Sha1 = "hello"}, token);
    }
    size_t Posts() { return GetServer().RequestedPaths(PATH).size(); }
};

// The first attempt is refused and the second gets an unreadable reply, which must count as a
// failure too. The third is echoed, which makes three posts.
TEST_F(PreLoginThreads, RetriesUntilAReplyParses)
{
    GetServer().Inject(PATH, Fault::Refuse(), {.times = 1});
    GetServer().Inject(PATH, Fault::Garble(), {.times = 1});
    const Task<Note> reply = Post();
    ASSERT_TRUE(RunUntil([&] { return !reply.IsRunning(); }));
    EXPECT_EQ(reply.Result().Sha1, "https application/protobuf hello");
    EXPECT_EQ(Posts(), 3u);
    EXPECT_EQ(TakeErrors("Failed to POST"), 1);
}

TEST_F(PreLoginThreads, GivesUpAfterFourAttemptsOrWhenCancelled)
{
    // Without a limit on its use, this fault meets all the attempts.
    GetServer().Inject(PATH, Fault::Refuse(502));
    const Task<Note> failed = Post();
    ASSERT_TRUE(RunUntil([&] { return !failed.IsRunning(); }));
    EXPECT_THAT([&] { failed.Result(); }, testing::ThrowsMessage<IoError>("Network error. responseCode: 502"));
    TakeErrors("Network error"); // Logged because nobody awaited it.
    // The pauses between the four attempts add up to about 3 seconds.
    EXPECT_NEAR(Time::UnscaledNow(), 3, 0.3);
    EXPECT_EQ(Posts(), 4u);

    const auto token = std::make_shared<Quarnix::CancellationToken>();
    const Task<Note> cancelled = Post(token);
    token->Cancel();
    // Long enough for a second attempt to show up if cancelling had not stopped the retries.
    RunSeconds(2);
    EXPECT_THROW(cancelled.Result(), CancelledError);
    // Four from the attempts of the first post and one from the cancelled post.
    EXPECT_EQ(TakeErrors("Failed to POST"), 5);
}

TEST_F(PreLoginThreads, CompletesOnTheMainThreadWhenSentFromAWorker)
{
    bool isDone = false;
    // Becomes true only for a real reply on the main thread; a call on the worker would leave it
    // false and let the wait below run out.
    const IPreLoginRpcManager::Completion completion = Unowned(
        [&](const Protocol::AnyMessage& reply, std::exception_ptr) { isDone = reply && MainThread::IsCurrent(); });
    // The manager is resolved while the lambda is being made, still on the main thread, so the
    // worker does not touch the container.
    Workers::Run([manager = Resolve<IPreLoginRpcManager>().Get(), completion] {
        manager->Send(Note(), Note::TYPE, completion);
    });
    EXPECT_TRUE(RunUntil([&] { return isDone; }));
}

TEST(HttpEncoderTest, EscapesWhatWouldEndAStringOrAScript)
{
    EXPECT_EQ(HttpEncoder::JavaScriptStringEncode("plain é … 😀"), "plain é … 😀");
    // Besides quotes and control characters, the markup characters and the line separators U+0085
    // and U+2028 are escaped. The expected text is a raw string, so its backslashes are real
    // characters.
    EXPECT_EQ(HttpEncoder::JavaScriptStringEncode("\"a\\\n\t</b>&'\x1f\u0085\u2028"),
              R"(\"a\\\n\t\u003c/b\u003e\u0026\u0027\u001f\u0085\u2028)");
}

} // namespace

} // namespace Tavro
