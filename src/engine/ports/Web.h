#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/DateTime.h"
#include "engine/routine/Task.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace Engine {

namespace Detail {
struct Transfer;
}

/// Names and values, of headers or of a form.
using WebFields = std::vector<std::pair<std::string, std::string>>;

/// What to ask of an http, https or file address. Redirects are followed.
struct WebRequest {
    static WebRequest Get(std::string url);
    static WebRequest Post(std::string url, std::string contentType, ByteView body);
    static WebRequest PostForm(std::string url, const WebFields& fields);

    std::string url;
    std::string method = "GET";
    WebFields headers;
    Bytes body;
    /// On the engine's real-time clock. If zero, the host setting TIMEOUT_SECONDS for an outside address, and none for
    /// the package's own files.
    Duration timeout;
    /// The most that the body of the reply may hold once inflated; the host setting MAX_RESPONSE_BYTES if zero.
    uint64_t maxBytes = 0;
};

enum class WebResult {
    InProgress,
    Success,
    ConnectionError, ///< No whole answer came: also a time-out or an abort.
    ProtocolError,   ///< The status is 400 or more. The body is kept.
};

/// How a request ended.
struct WebResponse {
    bool IsSuccess() const { return result == WebResult::Success; }
    std::string Text() const { return std::string(AsText(body)); }
    /// Names match in any case.
    std::optional<std::string> Header(std::string_view name) const;

    WebResult result = WebResult::InProgress;
    int status = 0; ///< Zero with no answer; 200 for a file that was read.
    std::string error;
    bool hasTimedOut = false;
    bool wasTooLarge = false; ///< The body grew beyond the request's bound, and was given up.
    WebFields headers;
    Bytes body;
};

/// A request under way, which goes on whether or not this is kept. `co_await` it for the response. Main thread only.
class WebOperation {
public:
    /// No request; never done.
    WebOperation() = default;
    explicit operator bool() const { return m_transfer != nullptr; }

    const std::string& Url() const;
    bool IsDone() const { return m_task.HasSucceeded(); }
    /// Empty and InProgress until it is done.
    const WebResponse& Response() const;
    /// 0 to 1.
    float Progress() const;
    uint64_t DownloadedBytes() const;
    /// It then ends with a connection error, unless it has ended already.
    void Abort() const;

    Task<WebResponse> ToTask() const;

private:
    friend struct Web;

    std::shared_ptr<Detail::Transfer> m_transfer;
    Task<std::shared_ptr<const WebResponse>> m_task;
};

/// Web requests. They run on one network thread, and certificates are always verified. A file address is read only
/// inside the application's package; every other address is http or https.
struct Web {
    /// Host setting: the most bytes that a reply's body may hold, once inflated, where the request names no bound. The
    /// package's own files are not bound by it.
    static constexpr std::string_view MAX_RESPONSE_BYTES = "web.maxResponseBytes";
    static constexpr uint64_t DEFAULT_MAX_RESPONSE_BYTES = uint64_t{64} << 20;
    /// Host setting: the seconds that a request to an outside address may take where it names no time-out of its own.
    static constexpr std::string_view TIMEOUT_SECONDS = "web.timeoutSeconds";
    static constexpr double DEFAULT_TIMEOUT_SECONDS = 30;

    /// Host setting: one more certificate to trust, as PEM text or the path of a PEM file.
    static constexpr std::string_view TRUSTED_CERTIFICATE = "web.trustedCertificate";
    /// Host setting, for simulated runs: the name of a header by which a server holds its reply back on purpose. Such
    /// a reply arrives after that many seconds of the engine's clock, which runs on meanwhile.
    static constexpr std::string_view HOLD_HEADER = "web.holdHeader";

    /// Ends on the main thread, in a later frame.
    static WebOperation Send(WebRequest request, Callback<void(const WebResponse&)> onDone = {});
    /// From any thread. Ends exactly once, on the network thread; as aborted if the run is ending.
    static void SendInBackground(WebRequest request, std::function<void(WebResponse)> onDone);
    /// Blocks the calling thread, and ignores the hold header. Not for the network thread.
    static WebResponse Fetch(WebRequest request);

    /// Lets every reply that is held back arrive now.
    static void ReleaseHeldReplies();
    /// The addresses of the requests that have not ended.
    static std::vector<std::string> OpenRequests();

    static std::string FileUrl(const std::filesystem::path& file);
};

} // namespace Engine
