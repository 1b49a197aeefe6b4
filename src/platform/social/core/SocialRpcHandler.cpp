/*
 * Wraps the serialized request of a social action in a proxy envelope, sends it as one platform
 * action and unwraps the reply. The proxy's status is judged before the payload is decoded, and a
 * failure of the request itself is passed on unchanged. Replies update the shared host and ban
 * flag, which later sends read.
 */
#include "platform/social/core/SocialRpcHandler.h"

#include "protocol/platform/PlatformGameAction.h"
#include "protocol/platform/ProxyRpc.h"

namespace Veltrix::Platform::CrossGameSocial::Internal {

using namespace Promises;
using Com::Veltrixproject::Platform::ProxyRequestProto;
using Com::Veltrixproject::Platform::ProxyResponseProto;
using ProxyStatus = ProxyResponseProto::Types::Status;

void SocialRpcHandler::Send(uint32_t action, Bytes payload, const Protocol::MessageType& replyType,
                            int32_t rpcRetryDelayMs, int32_t rpcTimeoutMs, IPromise promise,
                            Callback<void(Protocol::AnyMessage)> onReply)
{
    // Nothing here clears the flag, so after one denial each later call fails without being sent.
    // Requests already on their way still have their replies handled.
    if (m_state->receivedAccessDeniedError)
        return promise.CompleteFailed(SocialException("Player is banned from social"));
    // The host is copied into the envelope now, so a reassignment that arrives later affects only
    // envelopes built after it.
    ProxyRequestProto envelope{.Action = action, .Host = m_state->currentHost, .Payload = std::move(payload)};
    m_rpcHandler
        .SendRpc<ProxyResponseProto>(int32_t(Protos::PlatformClientAction::PROXY_SOCIAL_ACTION), std::move(envelope),
                                     rpcRetryDelayMs, rpcTimeoutMs)
        .OnSucceeded(Unowned([state = m_state, &replyType, action, promise, onReply](const ProxyResponseProto& reply) {
            if (reply.Status == ProxyStatus::ACCESS_DENIED) {
                state->receivedAccessDeniedError = true;
                return promise.CompleteFailed(SocialException(
                    fmt::format("SendProxyRequest failed; player is banned from social: {}", reply.Status)));
            }
            // Both completed statuses carry a payload to decode; any other status fails the
            // promise before the payload is read.
            if (reply.Status != ProxyStatus::COMPLETED && reply.Status != ProxyStatus::COMPLETED_AND_REASSIGNED)
                return promise.CompleteFailed(
                    SocialException(fmt::format("SendProxyRequest failed: {}", reply.Status)));
            Protocol::AnyMessage decoded;
            try {
                decoded = Protocol::AnyMessage::Parse(replyType, reply.Payload);
            } catch (const std::exception& error) {
                // The parse error travels along as the inner exception, so the caller can still
                // reach the cause behind the message.
                return promise.CompleteFailed(
                    SocialException(fmt::format("SendProxyRequest failed: the reply to action {} could not be read: {}",
                                                action, error.what()),
                                    std::current_exception()));
            }
            onReply(std::move(decoded));
            // Only now: requests sent while the caller handles this reply still go to the previous host.
            if (reply.Status == ProxyStatus::COMPLETED_AND_REASSIGNED)
                state->currentHost = reply.AssignedHost;
        }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
}

} // namespace Veltrix::Platform::CrossGameSocial::Internal
