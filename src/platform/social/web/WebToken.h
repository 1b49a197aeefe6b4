#pragma once

#include "engine/base/Bytes.h"
#include "engine/reflect/TypeBuilder.h"
#include "foundation/promises/PromiseUtil.h"
#include "platform/plugin/rpc/RpcHelper.h"
#include "platform/social/web/WebviewCommon.h"

#include <optional>

// The web token: a JSON Web Token that the game server issues for the web application, and its parsing.

namespace Veltrix::Platform::SocialWebview::Internal {

struct JwtHeader {
    static void Describe(TypeBuilder<JwtHeader>& type);
    std::string typ;
    std::string alg;
};

struct JwtPayload {
    static void Describe(TypeBuilder<JwtPayload>& type);
    std::string sub;
    std::string aud;
    std::string country;
    std::string timezone;
    std::string iss;
    int64_t exp = 0; ///< Seconds since the Unix epoch.
    std::string lang;
    int64_t iat = 0;
    std::string email;
};

/// A token as received. The signature is the server's to check.
struct JwtContent {
    std::string RawToken;
    JwtHeader Header;
    JwtPayload Payload;
    std::string RawSecret;
};

namespace Base64Util {
inline constexpr char base64PadCharacter = '=';
inline constexpr std::string_view doubleBase64PadCharacter = "==";
inline constexpr char base64Character62 = '+';
inline constexpr char base64Character63 = '/';
inline constexpr char base64UrlCharacter62 = '-';
inline constexpr char base64UrlCharacter63 = '_';

/// The bytes of a base64url piece, padded as need be; none, after an error line, for one that cannot be decoded.
std::optional<Bytes> DecodeBytes(std::string_view text);
/// As DecodeBytes, read as UTF-8 text.
std::optional<std::string> Decode(std::string_view text);
} // namespace Base64Util

namespace JsonUtil {
/// The record, or the default after an error line when the text does not parse.
template <class T>
T ParseJsonLogException(std::string_view json, T defaultValue)
{
    try {
        return FromJson<T>(json);
    } catch (const std::exception& error) {
        SocialWebviewLog::Error("Failed to parse json into object with error: {0}", error.what());
        return defaultValue;
    }
}

template <class T>
void ParseJsonCompletePromise(std::string_view json, const Promises::Promise<T>& toComplete)
{
    T record;
    try {
        record = FromJson<T>(json);
    } catch (const std::exception& error) {
        toComplete.CompleteFailed(FormatError("{}", error.what()));
        return;
    }
    toComplete.CompleteSucceeded(std::move(record));
}
} // namespace JsonUtil

namespace JwtUtil {
/// A token that is not three dot-separated pieces gives only its raw text.
JwtContent ParseJwtToken(std::string_view jwtToken);
} // namespace JwtUtil

/// Fetches the web token, keeps it until it expires, and shares one request among all who ask while it runs.
class WebTokenProvider final : public virtual Object {
public:
    WebTokenProvider() = default;
    WebTokenProvider(const WebTokenProvider&) = delete;
    /// Gives up the request in flight, whose callers then fail as cancelled.
    ~WebTokenProvider() override;

    void Initialize(Ref<Quarnix::IRpcHelper> rpcHelper, std::string webTokenClientId);

    /// The valid cached token, the request in flight, or a new request.
    Promises::Future<JwtContent> CachedWebToken();
    bool IsCachedWebTokenValid() const;
    void InvalidateWebTokenCache() { m_state->cachedWebToken.reset(); }

private:
    /// Shared with the reply under way, which may outlive the provider.
    struct State {
        std::optional<JwtContent> cachedWebToken;
        /// The request in flight: each caller gets a future of its own from it.
        std::optional<Promises::Promise<JwtContent>> currentWebTokenRequest;
    };

    Promises::Future<JwtContent> GetWebToken();

    Ref<Quarnix::IRpcHelper> m_rpcHelper;
    std::string m_webTokenClientId;
    std::shared_ptr<State> m_state = std::make_shared<State>();
    Promises::ICancellableFuture m_rpcInFlight;
};

} // namespace Veltrix::Platform::SocialWebview::Internal
