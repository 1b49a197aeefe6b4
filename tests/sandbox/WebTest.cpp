/*
 * Runs the engine's web requests over real sockets and checks how they end: with a reply, an
 * error, a time out or an abort. The fixture's echo handler on the sandbox server answers many of
 * them, and its body shows what arrived. A small loopback server takes over where a reply must
 * stall midway. Waiting means running frames until the operation is done, so time outs are mostly
 * measured on the engine's clock. Where a server holds that clock still, real time counts instead.
 */
#include "engine/ports/Web.h"

#include "engine/ports/Folders.h"
#include "engine/ports/HostSettings.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Workers.h"
#include "sandbox/device/Device.h"
#include "tests/support/SandboxTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <future>
#include <thread>

namespace Sandbox {
namespace {

// Packs in one call: the buffer is as large as deflateBound says the worst case needs, so a single
// deflate with Z_FINISH reaches the end of the stream.
Bytes Gzipped(ByteView bytes)
{
    z_stream stream{};
    // Adding 16 to MAX_WBITS asks zlib for a gzip header and trailer in place of its own, which is
    // what a Content-Encoding of gzip announces.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 9, Z_DEFAULT_STRATEGY);
    Bytes packed(deflateBound(&stream, bytes.size()));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    // The bound is more than was written; without the cut, unused zero bytes would follow the gzip
    // trailer.
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

/// A server of one reply, which stops halfway through the body until it is let go on.
class StalledReply {
public:
    explicit StalledReply(std::string head, std::string firstHalf, std::string rest)
    {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        // Port 0 lets the system pick a free port, which getsockname reads back below for Url.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // Listening starts before the thread does, so a client may connect as soon as the
        // constructor returns and waits in the queue until accept.
        listen(m_listener, 1);
        socklen_t size = sizeof address;
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
        m_thread = std::jthread([this, head = std::move(head), firstHalf = std::move(firstHalf), rest = std::move(rest),
                                 goOn = m_goOn.get_future()] {
            const int connection = accept(m_listener, nullptr, nullptr);
            // The request is read but not looked at: the reply is the same whatever is asked.
            char request[4096];
            (void)recv(connection, request, sizeof request, 0);
            const std::string start = head + firstHalf;
            (void)send(connection, start.data(), start.size(), MSG_NOSIGNAL);
            goOn.wait();
            (void)send(connection, rest.data(), rest.size(), MSG_NOSIGNAL);
            close(connection);
        });
    }

    ~StalledReply()
    {
        // The order matters: the thread may be waiting for the promise or in accept, so both waits
        // are ended before the join. The listener is closed after the join, so that the thread
        // never uses a closed descriptor.
        GoOn();
        shutdown(m_listener, SHUT_RDWR); // Ends a wait for a client that never came.
        m_thread.join();
        close(m_listener);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/held", m_port); }
    void GoOn()
    {
        // A test and the destructor may both let the reply go on, and a second set_value on the
        // promise would throw.
        if (!std::exchange(m_isLetGo, true))
            m_goOn.set_value();
    }

private:
    int m_listener = -1;
    uint16_t m_port = 0;
    std::promise<void> m_goOn;
    bool m_isLetGo = false;
    std::jthread m_thread;
};

class WebThreads : public SandboxTest {
protected:
    WebThreads()
    {
        // The body is the method, the X-Note header and the request's body run together, so one
        // comparison checks all three.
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
        // A wait that runs out marks the test as failed but does not stop it; the response is
        // still read.
        EXPECT_TRUE(RunUntil([&] { return operation.IsDone(); }));
        return operation.Response();
    }
};

TEST_F(WebThreads, GivesAnswersAndErrorsInTheNextFrame)
{
    // The spaces around the header's value are dropped on the way: PUT, a and b make the five
    // bytes that content-length reports.
    const Task<WebResponse> put = Web::Send({Echo(), "PUT", {{"X-Note", " a "}}, ToBytes("b")}).ToTask();
    RunFrames();
    EXPECT_EQ(put.Result().Text(), "PUTab");
    EXPECT_EQ(put.Result().Header("content-length"), "5");

    // The space and the # make FileUrl escape the name: a bare # would start a fragment and cut
    // the path short.
    Files::WriteText(Folders::StreamingAssets() / "a b#.txt", "file");
    EXPECT_EQ(Web::Fetch(WebRequest::Get(Web::FileUrl(Folders::StreamingAssets() / "a b#.txt"))).Text(), "file");
    EXPECT_EQ(Await(Web::Send(WebRequest::Get(GetServer().HttpsOrigin() + "/none"))).result, WebResult::ProtocolError);

    // None of these gets a reply: an empty address, a scheme that is not served, a missing file,
    // and a header value whose line break would smuggle in a second header. They count as
    // connection errors, whereas the server's answer for an unknown path above is a protocol
    // error.
    const WebRequest refused[] = {
        WebRequest::Get(""),
        WebRequest::Get("ftp://127.0.0.1/x"),
        WebRequest::Get(Web::FileUrl(Folders::StreamingAssets() / "none")),
        {Echo(), "GET", {{"X-Note", "a\r\nX-Other: b"}}},
    };
    for (const WebRequest& request : refused)
        EXPECT_EQ(Await(Web::Send(request)).result, WebResult::ConnectionError) << request.url;
}

TEST_F(WebThreads, ABodyBeyondItsBoundIsGivenUpAlsoWhenItArrivesCompressed)
{
    // A mebibyte of zeros packs to about a thousand bytes, so a bound that counted the packed
    // bytes would let the gzip reply through.
    const Bytes zeros(1 << 20, 0);
    GetServer().OnHttp("GET", "/zeros", [&](Server&, const HttpRequest& request) {
        HttpReply reply = HttpReply::Of(request.Header("X-Note") == "gzip" ? Gzipped(zeros) : zeros);
        if (request.Header("X-Note") == "gzip")
            reply.headers.emplace_back("Content-Encoding", "gzip");
        return reply;
    });
    const auto fetch = [&](std::string note, uint64_t maxBytes) {
        return Web::Fetch({.url = GetServer().HttpsOrigin() + "/zeros",
                           .headers = {{"X-Note", std::move(note)}},
                           .maxBytes = maxBytes});
    };
    // The bound is inclusive: a body of exactly 1,048,576 bytes passes, and with a bound one byte
    // lower it is refused below.
    EXPECT_EQ(fetch("", zeros.size()).body.size(), zeros.size());
    EXPECT_EQ(fetch("gzip", zeros.size()).body.size(), zeros.size());

    HostSettings::Set(Web::MAX_RESPONSE_BYTES, "65536");
    for (const auto& [note, maxBytes] : {std::pair{"", zeros.size() - 1}, {"gzip", zeros.size() - 1}, {"gzip", 0}}) {
        const WebResponse response = fetch(note, maxBytes);
        EXPECT_TRUE(response.wasTooLarge) << note << maxBytes;
        EXPECT_EQ(response.result, WebResult::ConnectionError);
        EXPECT_THAT(response.error, testing::HasSubstr("larger than"));
        // Nothing of a refused body is handed over, not even the part that fitted.
        EXPECT_TRUE(response.body.empty());
    }
}

TEST_F(WebThreads, FileAddressesReadOnlyThePackage)
{
    const Files::Path package = Folders::StreamingAssets();
    Files::WriteText(package / "shipped.txt", "ours");
    Files::WriteText(Folder() / "secret.txt", "theirs");
    std::filesystem::create_symlink(Folder() / "secret.txt", package / "link.txt");

    HostSettings::Set(Web::MAX_RESPONSE_BYTES, "1"); // Which bounds replies from outside alone.
    EXPECT_EQ(Web::Fetch(WebRequest::Get(Web::FileUrl(package / "shipped.txt"))).Text(), "ours");
    // The link's own path lies inside the package, so it is the target that must decide. The other
    // addresses leave by a plain path, by dot segments, bare or percent-encoded, or with the
    // scheme in capitals.
    const std::string outside[] = {
        Web::FileUrl(Folder() / "secret.txt"),          Web::FileUrl(package / "link.txt"),
        Web::FileUrl(package) + "/../secret.txt",       Web::FileUrl(package) + "/%2E%2E/secret.txt",
        "FILE://" + (Folder() / "secret.txt").string(), "file:///etc/passwd",
    };
    for (const std::string& url : outside) {
        const WebResponse response = Web::Fetch(WebRequest::Get(url));
        EXPECT_EQ(response.result, WebResult::ConnectionError) << url;
        EXPECT_THAT(response.Text(), testing::Not(testing::HasSubstr("theirs"))) << url;
    }
}

TEST_F(WebThreads, ACertificateIsTrustedOnlyThroughTheSetting)
{
    // The same echo request succeeds in the other tests; without the setting, the server's
    // certificate is refused.
    HostSettings::Remove(Web::TRUSTED_CERTIFICATE);
    EXPECT_THAT(Await(Web::Send(WebRequest::Get(Echo()))).error, testing::HasSubstr("certificate"));
}

TEST_F(WebThreads, HeldRepliesAndTimeOutsFollowTheEnginesClock)
{
    // The delay holds for all three requests, which therefore end at different times: the aborted
    // one after 1 s, the hasty one at its 4 s limit and the patient one at 5 s. They are awaited
    // in that order, since waiting for a later one would move the clock past the earlier.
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

TEST_F(WebThreads, AnOutsideRequestWithoutATimeOutOfItsOwnTakesTheSettings)
{
    // A reply held back ends on the engine's clock: by default, as the setting says, and by default again where the
    // setting is no number of seconds.
    GetServer().Inject("/echo", Fault::Hold());
    // The row without a setting comes first, because a value once set stays for the rows after it.
    const std::pair<const char*, double> rows[] = {
        {nullptr, Web::DEFAULT_TIMEOUT_SECONDS}, {"2.5", 2.5}, {"soon", Web::DEFAULT_TIMEOUT_SECONDS}};
    for (const auto& [setting, seconds] : rows) {
        SCOPED_TRACE(setting ? setting : "none");
        if (setting)
            HostSettings::Set(Web::TIMEOUT_SECONDS, setting);
        const double start = Time::RealtimeSinceStartup();
        const WebOperation held = Web::Send(WebRequest::Get(Echo()));
        // The wait must outlast the longest time out in the rows, hence the default plus five
        // seconds.
        EXPECT_TRUE(RunUntil([&] { return held.IsDone(); }, Web::DEFAULT_TIMEOUT_SECONDS + 5));
        EXPECT_TRUE(held.Response().hasTimedOut);
        EXPECT_NEAR(Time::RealtimeSinceStartup() - start, seconds, 0.1);
    }

    // A server that takes the request and never answers holds the engine's clock, so real time ends it.
    HostSettings::Set(Web::TIMEOUT_SECONDS, "0.5");
    // The head promises two bytes that do not come before the server is let go on, so the reply
    // has begun but cannot end.
    StalledReply server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n", "", "ok");
    const WebOperation stalled = Web::Send(WebRequest::Get(server.Url()));
    EXPECT_TRUE(Await(stalled).hasTimedOut);
}

TEST_F(WebThreads, AHeldReplyShowsNoProgressBeforeItIsReleased)
{
    const std::string half(4000, 'x');
    StalledReply server(
        fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n{}: 0.5\r\n\r\n", 2 * half.size(), Device::HOLD_HEADER),
        half, half);
    const WebOperation held = Web::Send(WebRequest::Get(server.Url()));

    // Half the body is on its way; were it shown, the progress would drop to nothing once the reply is held. No frame
    // may run meanwhile, as a frame waits for the network to settle.
    std::vector<float> progress{0};
    // Only changes are noted, so the list shows the steps the progress took, however often it is
    // polled.
    const auto note = [&] {
        if (held.Progress() != progress.back())
            progress.push_back(held.Progress());
    };
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
         std::chrono::steady_clock::now() < until;)
        note();
    server.GoOn();
    EXPECT_TRUE(RunUntil([&] {
        note();
        return held.IsDone();
    }));

    // A step of 0.5 would mean that the first 4,000 of the 8,000 bytes had been shown.
    EXPECT_THAT(progress, testing::ElementsAre(0, 1));
    EXPECT_EQ(held.Response().body.size(), 2 * half.size());
}

TEST_F(WebThreads, ABackgroundRequestEndsOnceAlsoWhenTheRunDoes)
{
    std::vector<std::string> outcomes;
    // A reply's text and an abort's error share one list. It is filled off the main thread and
    // read after StopEngine.
    const auto note = [&](const WebResponse& response) {
        EXPECT_FALSE(MainThread::IsCurrent());
        outcomes.push_back(response.Text() + response.error);
    };
    GetServer().Inject("/echo", Fault::Hold());
    Web::SendInBackground(WebRequest::Get(Echo()), note);
    RunSeconds(1);
    EXPECT_THAT(Web::OpenRequests(), testing::ElementsAre(Echo()));
    // This lets the first request finish with its reply; the two sent afterwards are still open
    // when the engine stops.
    Web::ReleaseHeldReplies();
    Web::SendInBackground(WebRequest::Get(Echo()), note);
    // A request with an ordinary callback is dropped silently at the stop, while the background
    // one is told of its abort.
    Web::Send(WebRequest::Get(Echo()), [](const WebResponse&) { FAIL(); });
    RunFrames();
    StopEngine();
    EXPECT_THAT(outcomes, testing::ElementsAre("GET", "Request aborted"));
}

} // namespace
} // namespace Sandbox
