/*
 * Serves the account side of the social module: listing, adding and removing sign-in providers,
 * and reading and writing the privacy consents. The provider calls go straight to the platform RPC
 * handler, share one retry delay and time-out, and hand back its futures untouched. The settings
 * calls go through the social service, so Initialize has to supply it before either is used. A
 * successful read also fills the cache behind CachedAccountSettings; a caller that wants a write
 * reflected there has to read again or set the cache itself.
 */
#include "platform/social/core/AccountServices.h"

#include "foundation/logging/Log.h"
#include "platform/social/core/ISocialService.h"
#include "platform/social/core/SocialException.h"
#include "platform/social/core/SocialRpcHandler.h"
#include "protocol/Empty.h"
#include "protocol/platform/AccountRpcClient.h"
#include "protocol/platform/PlatformGameAction.h"
#include "protocol/platform/PlatformSocial.h"

namespace Veltrix::Platform::CrossGameSocial {

using namespace Promises;
using namespace Protos;
using Consent = SocialSettings::Types::ConsentStatus;
using Internal::SocialRpcHandler;

std::string ProviderInfoHelper::GetProviderId(ProviderType type)
{
    switch (type) {
    case ProviderType::GOOGLE:
        return "google";
    case ProviderType::FACEBOOK:
        return "facebook";
    case ProviderType::APPLE:
        return "apple";
    default:
        Debugging::Log::Error("Supply id for provider type: {0}", EnumName(type));
        return "";
    }
}

Future<AddLoginActionOutProto> AccountLinkService::AddLinkedLogin(const std::string& authProviderId,
                                                                  Protocol::MessageView token)
{
    // The message is turned into bytes before Send is called, so the handler receives the encoded
    // token and not the caller's view.
    return m_platformRpcHandler.Send<PlatformClientAction::ADD_LOGIN_ACTION>(
        {.InnerMessage = token.ToBytes(), .AuthProviderId = authProviderId}, SocialRpcHandler::RETRY_DELAY_MS,
        SocialRpcHandler::TIMEOUT_MS);
}

Future<RemoveLoginActionOutProto> AccountLinkService::RemoveLinkedLogin(const std::string& authProviderId)
{
    return m_platformRpcHandler.Send<PlatformClientAction::REMOVE_LOGIN_ACTION>(
        {.AuthProviderId = authProviderId}, SocialRpcHandler::RETRY_DELAY_MS, SocialRpcHandler::TIMEOUT_MS);
}

Future<ListLoginActionOutProto> AccountLinkService::GetLinkedLogins()
{
    return m_platformRpcHandler.Send<PlatformClientAction::LIST_LOGIN_ACTION>({}, SocialRpcHandler::RETRY_DELAY_MS,
                                                                              SocialRpcHandler::TIMEOUT_MS);
}

Future<AccountSettingsProto> AccountSettingsService::GetAccountSettings()
{
    Future<AccountSettingsProto> future;
    const auto promise = Promise<AccountSettingsProto>::Create(future);
    m_socialService->GetAccountSettings()
        .OnSucceeded(Unowned([promise, cache = m_cache](const GetAccountSettingsOutProto& reply) {
            // The call itself can succeed while its result is a refusal. That becomes a failed
            // future here, and the cache keeps what it held before.
            if (reply.Result != GetAccountSettingsOutProto::Types::Result::SUCCESS)
                return promise.CompleteFailed(SocialException("Failed to get account settings."));
            *cache = reply.Settings.OrDefault();
            // The cache is filled before the promise completes, so whoever is waiting on the
            // future already finds the new settings in CachedAccountSettings.
            promise.CompleteSucceeded(**cache);
        }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

Future<SetAccountSettingsOutProto> AccountSettingsService::SetAccountSettings(std::optional<bool> optInOnlineStatus,
                                                                              std::optional<bool> optInLastPlayed,
                                                                              std::optional<bool> optInCodeNameVisible,
                                                                              std::optional<bool> optInVisibleInAbi,
                                                                              std::string fullName)
{
    using AccountSettingsProtoExt::ToConsentStatus;
    // Passing false for the online status and nothing for the other three sends one OPT_OUT and
    // three UNKNOWN values.
    return m_socialService->SetAccountSettings({.OnlineStatusConsent = ToConsentStatus(optInOnlineStatus),
                                                .LastPlayedDateConsent = ToConsentStatus(optInLastPlayed),
                                                .CodenameConsent = ToConsentStatus(optInCodeNameVisible),
                                                .ContactListConsent = ToConsentStatus(optInVisibleInAbi),
                                                .FullName = std::move(fullName)});
}

bool AccountSettingsProtoExt::HasOptedIn(Consent consentStatus, bool valueIfUnset)
{
    // The fallback counts only when no choice was made: UNKNOWN with a fallback of true gives
    // true, but OPT_OUT with the same fallback gives false.
    return consentStatus == Consent::OPT_IN ? true : consentStatus == Consent::OPT_OUT ? false : valueIfUnset;
}

Consent AccountSettingsProtoExt::ToConsentStatus(std::optional<bool> boolValue)
{
    // The first test asks whether a value is present, not whether it is true, so an explicit false
    // becomes OPT_OUT and is not mistaken for UNKNOWN.
    return !boolValue ? Consent::UNKNOWN : *boolValue ? Consent::OPT_IN : Consent::OPT_OUT;
}

} // namespace Veltrix::Platform::CrossGameSocial
