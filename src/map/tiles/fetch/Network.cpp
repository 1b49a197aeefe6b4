#include "map/tiles/fetch/Network.h"

#include "engine/ports/Web.h"
#include "map/tiles/Log.h"

namespace Veltrix::Platform::Maps::Network {

namespace {

/// The HTTP layer's statuses of a failure: an unknown error, and a time-out.
constexpr int32_t UNKNOWN_ERROR_STATUS = 16;
constexpr int32_t TIMEOUT_STATUS = 14;

NetworkResponse ToResponse(const WebResponse& answer)
{
    NetworkResponse response;
    switch (answer.result) {
    case WebResult::Success:
        response.ResponseBytes = answer.body;
        response.SetStatus(NetworkResponse::StatusCode::Okay);
        break;
    case WebResult::ProtocolError:
    case WebResult::ConnectionError:
        if (!answer.hasTimedOut) {
            // Refused, broken off or never connected: a failed request.
            response.ExceptionStatus = UNKNOWN_ERROR_STATUS;
            response.SetStatus(NetworkResponse::StatusCode::Failed);
            Logging::Log::Error(answer.result == WebResult::ProtocolError
                                    ? fmt::format("Response status code does not indicate success: {}", answer.status)
                                    : answer.error);
            break;
        }
        [[fallthrough]];
    default:
        // The transport's own failure, which carries its status and no HTTP answer. It is not logged: the address
        // names the tile, and so roughly where the player is.
        response.ExceptionStatus = TIMEOUT_STATUS;
        break;
    }
    return response;
}

} // namespace

bool NetworkResponse::IsSuccess(StatusCode statusCode)
{
    return statusCode == StatusCode::Okay || statusCode == StatusCode::HttpOk
           || statusCode == StatusCode::HttpNoContent;
}

ResponseFuture Network::RequestAsync(const std::string& requestUrl,
                                     const Threading::CancellationToken& cancellationToken)
{
    cancellationToken.ThrowIfCancellationRequested();
    if (requestUrl.empty())
        throw ArgumentError("null or empty request URL (Parameter 'requestUrl')");

    Threading::Promise<NetworkResponse> promise;
    WebRequest request = WebRequest::Get(requestUrl);
    request.maxBytes = MAX_REPLY_BYTES;
    Web::SendInBackground(std::move(request), [promise](WebResponse answer) { promise.SetValue(ToResponse(answer)); });
    return promise.GetFuture();
}

} // namespace Veltrix::Platform::Maps::Network
