/*
 * Hands web requests to the network thread and brings their replies back in one of three ways.
 * Send posts the reply to the main thread, where it completes a task and then calls the callback;
 * SendInBackground leaves the callback on the network thread; Fetch blocks on a future. Each wraps
 * its request in a Transfer, which a WebOperation shares with the network to read byte counts and
 * to abort.
 */
#include "engine/ports/Web.h"

#include "engine/base/Encoding.h"
#include "engine/base/Text.h"
#include "engine/ports/Network.h"

#include <future>

namespace Engine {

using Detail::Network;
using Detail::Transfer;

namespace {

using SharedResponse = std::shared_ptr<const WebResponse>;

std::shared_ptr<Transfer> MakeTransfer(WebRequest request, std::function<void(WebResponse)> onDone)
{
    auto transfer = std::make_shared<Transfer>();
    transfer->request = std::move(request);
    transfer->onDone = std::move(onDone);
    return transfer;
}

// Gives the awaiting code a response of its own. The task is taken by value, so the coroutine
// keeps it alive while it waits.
Task<WebResponse> CopyOf(Task<SharedResponse> response)
{
    co_return *co_await response;
}

} // namespace

WebRequest WebRequest::Get(std::string url)
{
    WebRequest request;
    request.url = std::move(url);
    return request;
}

WebRequest WebRequest::Post(std::string url, std::string contentType, ByteView body)
{
    // Filled in the order of the struct's members: address, method, headers, body, time-out. The
    // size bound is left at zero, which selects the host setting.
    return {std::move(url), "POST", {{"Content-Type", std::move(contentType)}}, {body.begin(), body.end()}, {}};
}

WebRequest WebRequest::PostForm(std::string url, const WebFields& fields)
{
    std::vector<std::string> pairs;
    // Escaped before joining, so that a '&' or '=' inside a value can't pass for a separator. The
    // fields a: 1 and b: 2 give "a=1&b=2".
    for (const auto& [name, value] : fields)
        pairs.push_back(Encoding::EscapeForm(name) + '=' + Encoding::EscapeForm(value));
    return Post(std::move(url), "application/x-www-form-urlencoded", AsBytes(Text::Join("&", pairs)));
}

std::optional<std::string> WebResponse::Header(std::string_view name) const
{
    // If a header is repeated, the first one wins.
    for (const auto& [key, value] : headers) {
        if (Text::EqualsIgnoreCase(key, name))
            return value;
    }
    return std::nullopt;
}

const std::string& WebOperation::Url() const
{
    static const std::string NONE;
    return m_transfer ? m_transfer->request.url : NONE;
}

const WebResponse& WebOperation::Response() const
{
    static const WebResponse IN_PROGRESS;
    return IsDone() ? *m_task.Result() : IN_PROGRESS;
}

float WebOperation::Progress() const
{
    if (IsDone())
        return 1;
    const uint64_t expected = m_transfer ? m_transfer->expectedBytes.load() : 0;
    // With 50 of 200 bytes this is 0.25. While the expected size is zero it stays at 0, then jumps
    // to 1 when the request is done.
    return expected > 0 ? std::min(static_cast<float>(DownloadedBytes()) / static_cast<float>(expected), 1.0f) : 0;
}

uint64_t WebOperation::DownloadedBytes() const
{
    return m_transfer ? m_transfer->receivedBytes.load() : 0;
}

void WebOperation::Abort() const
{
    if (m_task.IsRunning())
        Network::Get().Abort(m_transfer);
}

Task<WebResponse> WebOperation::ToTask() const
{
    return CopyOf(m_task);
}

WebOperation Web::Send(WebRequest request, Callback<void(const WebResponse&)> onDone)
{
    WebOperation operation;
    TaskSource<SharedResponse> source;
    operation.m_task = source.ToTask();

    Callback<void(SharedResponse)> deliver =
        Unowned([source = std::move(source), onDone = std::move(onDone)](const SharedResponse& response) {
            // The task is completed first, so the callback already finds the operation done.
            source.SetResult(response);
            onDone(*response);
        });
    // Moved all the way, so that the network thread is never the last to hold what belongs to the main thread.
    auto post = [deliver = std::move(deliver)](WebResponse response) mutable {
        // One shared response serves the task and the callback, without a copy of the body for
        // each.
        auto shared = std::make_shared<const WebResponse>(std::move(response));
        // This moves the handler out, so the function can serve for one reply only.
        MainThread::Post(Unowned([deliver = std::move(deliver), shared = std::move(shared)] { deliver(shared); }));
    };
    operation.m_transfer = MakeTransfer(std::move(request), std::move(post));
    Network::Get().Start(operation.m_transfer);
    return operation;
}

void Web::SendInBackground(WebRequest request, std::function<void(WebResponse)> onDone)
{
    Network::Get().Start(MakeTransfer(std::move(request), std::move(onDone)));
}

WebResponse Web::Fetch(WebRequest request)
{
    const auto promise = std::make_shared<std::promise<WebResponse>>();
    // The promise is shared because std::function needs a callable that can be copied, and a
    // promise can't be.
    const auto transfer =
        MakeTransfer(std::move(request), [promise](WebResponse response) { promise->set_value(std::move(response)); });
    // Set before Start, since the network thread may use the transfer from then on.
    transfer->mayBeHeld = false;
    std::future<WebResponse> response = promise->get_future();
    Network::Get().Start(transfer);
    return response.get();
}

void Web::ReleaseHeldReplies()
{
    Network::Get().ReleaseHeld();
}

std::vector<std::string> Web::OpenRequests()
{
    return Network::Get().OpenUrls();
}

std::string Web::FileUrl(const std::filesystem::path& file)
{
    return "file://" + Text::Replace(Encoding::EscapeUrl(std::filesystem::absolute(file).string()), "%2F", "/");
}

} // namespace Engine
