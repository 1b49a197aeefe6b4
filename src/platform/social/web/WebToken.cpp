#include "platform/social/web/WebToken.h"

#include "engine/base/Encoding.h"
#include "engine/base/Text.h"
#include "engine/runtime/Time.h"
#include "protocol/platform/InternalAccountRpcClient.h"
#include "protocol/platform/PlatformGameAction.h"

namespace Veltrix::Platform::SocialWebview::Internal {

using namespace Promises;
using Platform::Internal::Protos::GetWebTokenActionOutProto;
using Platform::Internal::Protos::GetWebTokenActionProto;
namespace Log = SocialWebviewLog;

void JwtHeader::Describe(TypeBuilder<JwtHeader>& type)
{
    type.Field<&JwtHeader::typ>(Optional).Field<&JwtHeader::alg>(Optional);
}

void JwtPayload::Describe(TypeBuilder<JwtPayload>& type)
{
    type.Field<&JwtPayload::sub>(Optional)
        .Field<&JwtPayload::aud>(Optional)
        .Field<&JwtPayload::country>(Optional)
        .Field<&JwtPayload::timezone>(Optional)
        .Field<&JwtPayload::iss>(Optional)
        .Field<&JwtPayload::exp>(Optional)
        .Field<&JwtPayload::lang>(Optional)
        .Field<&JwtPayload::iat>(Optional)
        .Field<&JwtPayload::email>(Optional);
}

std::optional<Bytes> Base64Util::DecodeBytes(std::string_view text)
{
    std::string padded(text);
    for (char& character : padded) {
        if (character == base64UrlCharacter62)
            character = base64Character62;
        else if (character == base64UrlCharacter63)
            character = base64Character63;
    }
    switch (padded.size() % 4) {
    case 3:
        padded += base64PadCharacter;
        break;
    case 2:
        padded += doubleBase64PadCharacter;
        break;
    case 1:
        // The piece may be part of a token, which stays out of the log.
        Log::Error("Error when decoding string of length {0}", text.size());
        return std::nullopt;
    default:
        break;
    }
    std::optional<Bytes> bytes = Encoding::FromBase64(padded);
    // White space is no part of a base64url piece, though the standard decoder would skip it.
    if (!bytes || padded.find_first_of(" \t\r\n") != std::string::npos) {
        Log::Error("Error when decoding string of length {0}", text.size());
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> Base64Util::Decode(std::string_view text)
{
    const std::optional<Bytes> bytes = DecodeBytes(text);
    if (!bytes)
        return std::nullopt;
    return std::string(AsText(*bytes));
}

JwtContent JwtUtil::ParseJwtToken(std::string_view jwtToken)
{
    JwtContent content;
    content.RawToken = std::string(jwtToken);
    const std::vector<std::string> pieces = Text::Split(jwtToken, '.');
    if (pieces.size() != 3) {
        Log::Error("Invalid JWT passed into ParseJwtToken method");
        return content;
    }
    if (const std::optional<std::string> header = Base64Util::Decode(pieces[0]))
        content.Header = JsonUtil::ParseJsonLogException(*header, JwtHeader());
    if (const std::optional<std::string> payload = Base64Util::Decode(pieces[1]))
        content.Payload = JsonUtil::ParseJsonLogException(*payload, JwtPayload());
    content.RawSecret = pieces[2];
    return content;
}

int64_t TimeUtil::GetMsSinceEpoch()
{
    return Engine::Time::UtcNow().ToUnixMilliseconds();
}

WebTokenProvider::~WebTokenProvider()
{
    if (m_rpcInFlight) {
        m_rpcInFlight.RequestCancel();
        m_rpcInFlight.Dispose();
    }
}

void WebTokenProvider::Initialize(Ref<Quarnix::IRpcHelper> rpcHelper, std::string webTokenClientId)
{
    m_rpcHelper = std::move(rpcHelper);
    m_webTokenClientId = std::move(webTokenClientId);
}

bool WebTokenProvider::IsCachedWebTokenValid() const
{
    // No margin: the token serves up to the last millisecond before it expires.
    return m_state->cachedWebToken && TimeUtil::GetMsSinceEpoch() < m_state->cachedWebToken->Payload.exp * 1000;
}

Future<JwtContent> WebTokenProvider::CachedWebToken()
{
    if (!m_rpcHelper)
        return PromiseUtil::GetFailedFuture<JwtContent>(
            InvalidOperationError("Accessing cached web token before provider was initialized"));
    if (m_state->currentWebTokenRequest) {
        Log::Verbose("Already requesting web token, returning that future.");
        return m_state->currentWebTokenRequest->CreateFuture();
    }
    if (IsCachedWebTokenValid()) {
        Log::Verbose("Cached web token is valid and returned.");
        return PromiseUtil::GetSucceededFuture(*m_state->cachedWebToken);
    }
    Log::Verbose("Cached web token expired, retrieving new one from server.");
    return GetWebToken();
}

Future<JwtContent> WebTokenProvider::GetWebToken()
{
    Future<JwtContent> future;
    const auto promise = Promise<JwtContent>::Create(future);
    m_state->currentWebTokenRequest = promise;
    GetWebTokenActionProto request;
    request.ClientId = m_webTokenClientId;
    if (m_rpcInFlight)
        m_rpcInFlight.Dispose();
    const auto rpc = m_rpcHelper->SendRpc<GetWebTokenActionOutProto>(
        int32_t(Platform::Protos::PlatformClientAction::GET_WEB_TOKEN_ACTION), std::move(request));
    m_rpcInFlight = rpc.Clone();
    rpc.OnSucceeded(Unowned([state = m_state, promise](const GetWebTokenActionOutProto& reply) {
           // Cleared first, so that a handler that asks again gets the new token, not a spent request.
           state->currentWebTokenRequest.reset();
           if (reply.Status == GetWebTokenActionOutProto::Types::Status::SUCCESS) {
               state->cachedWebToken = JwtUtil::ParseJwtToken(reply.AccessToken);
               promise.CompleteSucceeded(*state->cachedWebToken);
           } else {
               promise.CompleteFailed(Error("Error getting web token: {0}", std::string(EnumName(reply.Status))));
           }
       }))
        .OnFailed(Unowned([state = m_state, promise](const Failure& failure) {
            state->currentWebTokenRequest.reset();
            promise.CompleteFailed(failure);
        }))
        .Dispose();
    return future;
}

} // namespace Veltrix::Platform::SocialWebview::Internal
