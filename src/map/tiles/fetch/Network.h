#pragma once

#include "engine/base/Bytes.h"
#include "map/tiles/Async.h"

#include <optional>
#include <string>

namespace Veltrix::Platform::Maps::Network {

/// How one download ended. Failures are reported here, not thrown.
class NetworkResponse {
public:
    enum class StatusCode {
        // clang-format off
        Undefined = 0, Okay, Failed, UrlTooLong, InternalError, Cancelled, IoFailed, DownloadFailed,
        HttpOk = 200, HttpCreated, HttpAccepted, HttpNonAuthoritativeInfo, HttpNoContent, HttpResetContent,
        HttpPartialContent,
        HttpMultipleChoices = 300, HttpMovedPermanently, HttpFound, HttpSeeOther, HttpNotModified, HttpUseProxy,
        HttpTemporaryRedirect = 307,
        HttpBadRequest = 400, HttpUnauthorized, HttpPaymentRequired, HttpForbidden, HttpNotFound,
        HttpMethodNotAllowed, HttpNotAcceptable, HttpProxyAuthRequired, HttpRequestTimeout, HttpConflict, HttpGone,
        HttpLengthRequired, HttpPreconditionFailed, HttpRequestEntityTooLarge, HttpRequestUriTooLong,
        HttpUnsupportedMediaType, HttpRequestRangeNotSatisfiable, HttpExpectationFailed,
        HttpInternalServerError = 500, HttpNotImplemented, HttpBadGateway, HttpServiceUnavailable,
        HttpGatewayTimeout, HttpVersionNotSupported,
        // clang-format on
    };

    /// The HTTP layer's status of a failed request: 16 for a plain failure, 0 after a success.
    int32_t ExceptionStatus = 0;
    /// The whole body after a success.
    std::optional<Bytes> ResponseBytes;

    StatusCode Status() const { return m_statusCode; }
    void SetStatus(StatusCode statusCode) { m_statusCode = statusCode; }
    bool IsHttpSuccess() const { return IsSuccess(m_statusCode); }
    static bool IsSuccess(StatusCode statusCode);

private:
    StatusCode m_statusCode = StatusCode::Undefined;
};

constexpr int EnumMax(NetworkResponse::StatusCode)
{
    return 505;
}

using ResponseFuture = Threading::Future<NetworkResponse>;

/// Plain GET requests of whole URLs. Any thread may ask; answers come on the HTTP layer's threads.
class INetwork {
public:
    virtual ~INetwork() = default;
    /// Throws CancelledError for a token cancelled already and ArgumentError for an empty URL; once sent, a request
    /// runs to its end whatever the token says.
    virtual ResponseFuture RequestAsync(const std::string& requestUrl,
                                        const Threading::CancellationToken& cancellationToken) = 0;
};

/// The one HTTP client that every tile fetcher shares.
class Network final : public INetwork {
public:
    /// A reply larger than this fails. A bundle of tiles is some hundred kilobytes, and a tile server may hold six
    /// replies at once.
    static constexpr uint64_t MAX_REPLY_BYTES = uint64_t{4} << 20;

    ResponseFuture RequestAsync(const std::string& requestUrl,
                                const Threading::CancellationToken& cancellationToken) override;
};

} // namespace Veltrix::Platform::Maps::Network
