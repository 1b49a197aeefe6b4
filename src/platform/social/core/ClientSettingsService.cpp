/*
 * Turns the server's feature-flag reply into a ClientSettings record and keeps the newest one in
 * memory. The small getters each read one value out of the reply, and ToClientSettings gathers
 * them. GetClientSettings sends a request on each call and refreshes the cache on success, while
 * AreFeaturesEnabled answers from the cache when it can and otherwise goes through
 * GetClientSettings. Initialize has to run first, because a fetch without the social service fails
 * at once.
 */
#include "platform/social/core/ClientSettingsService.h"

#include "foundation/logging/Log.h"
#include "foundation/promises/PromiseUtil.h"
#include "platform/social/core/ICrossGameSocialService.h"
#include "platform/social/core/SocialException.h"
#include "protocol/platform/SocialClientSettings.h"
#include "protocol/platform/SocialV2.h"

namespace Veltrix::Platform::CrossGameSocial {

using namespace Promises;
using Protos::GetClientFeatureFlagsResponse;
using WireFeature = Protos::SocialClientFeatures::Types::CrossGameSocialClientSettingsProto::Types::FeatureType;

namespace {

const Protos::SocialClientFeatures::Types::CrossGameSocialClientSettingsProto&
FeatureSettings(const GetClientFeatureFlagsResponse& response)
{
    // Both levels are optional. If either is absent, OrDefault supplies a default message, so the
    // getters can read fields without presence checks. The reference may point into the response
    // and must not outlive it.
    return response.FeatureFlags.OrDefault().CrossGameSocialSettings.OrDefault();
}

const Protos::SocialClientGlobalSettings::Types::CrossGameSocialSettingsProto&
GlobalSettings(const GetClientFeatureFlagsResponse& response)
{
    return response.GlobalSettings.OrDefault().CrossGameSocialSettings.OrDefault();
}

template <class T>
T OrDefault(T value, T fallback)
{
    // An unset numeric field reads as 0, so 0 counts as "not sent": OrDefault(0, 50) gives 50, and
    // OrDefault(20, 50) gives 20. The server therefore cannot choose 0 for these settings.
    return value != 0 ? value : fallback;
}

bool NoneDisabled(const ClientSettings& settings, const std::vector<FeatureType>& features)
{
    // An empty feature list gives true, since there is nothing in it that could be disabled. One
    // match among several features is enough for false.
    return std::ranges::none_of(features, [&](FeatureType feature) {
        return std::ranges::find(settings.DisabledFeatures, feature) != settings.DisabledFeatures.end();
    });
}

} // namespace

AppLinkType ClientSettingsExt::GetAppLinkType(const GetClientFeatureFlagsResponse& response)
{
    return FeatureSettings(response).AppLink;
}

bool ClientSettingsExt::GetCodeNameEnabled(const GetClientFeatureFlagsResponse& response)
{
    return GlobalSettings(response).VeltrixProfileCodenameOptOutEnabled;
}

std::vector<FeatureType> ClientSettingsExt::GetDisabledFeatures(const GetClientFeatureFlagsResponse& response)
{
    std::vector<FeatureType> features;
    // The list keeps the order and length of the wire list. A value this client does not know
    // becomes UNSET and is not dropped.
    for (const WireFeature feature : FeatureSettings(response).DisabledFeatures)
        features.push_back(ToFeatureType(feature));
    return features;
}

std::vector<std::string>
ClientSettingsExt::GetExcludedOutgoingInviteAppKeys(const GetClientFeatureFlagsResponse& response)
{
    return GlobalSettings(response).DisabledOutgoingGameInviteAppKey;
}

std::vector<std::string> ClientSettingsExt::GetUnreleasedAppKeys(const GetClientFeatureFlagsResponse& response)
{
    return GlobalSettings(response).UnreleasedAppKey;
}

int32_t ClientSettingsExt::GetPageSize(const GetClientFeatureFlagsResponse& response)
{
    // Replies without global settings end up here with 0 as well, and so get DefaultPageSize.
    return OrDefault(GlobalSettings(response).ContactListSyncPageSize, DefaultPageSize);
}

int32_t ClientSettingsExt::GetMaxConcurrentRpcs(const GetClientFeatureFlagsResponse& response)
{
    return OrDefault(GlobalSettings(response).ContactListConcurrentRpcSize, DefaultMaxConcurrentRpcs);
}

int64_t ClientSettingsExt::GetSyncIntervalMs(const GetClientFeatureFlagsResponse& response)
{
    return OrDefault(GlobalSettings(response).ContactListSyncIntervalMs, DefaultSyncIntervalMs);
}

ClientSettings ClientSettingsExt::ToClientSettings(const GetClientFeatureFlagsResponse& response)
{
    // Designated initializers must follow the order in which ClientSettings declares its fields,
    // so a new field has to be placed here accordingly.
    return {.AppLink = GetAppLinkType(response),
            .IsCodeNameSettingEnabled = GetCodeNameEnabled(response),
            .DisabledFeatures = GetDisabledFeatures(response),
            .ExcludedOutgoingInviteAppKeys = GetExcludedOutgoingInviteAppKeys(response),
            .UnreleasedAppKeys = GetUnreleasedAppKeys(response),
            .ContactListSyncPageSize = GetPageSize(response),
            .MaxConcurrentRpcs = GetMaxConcurrentRpcs(response),
            .ContactListSyncInterval = GetSyncIntervalMs(response)};
}

// Maps by name, as several names differ between the two enumerations: GAME_INVITE_SENDER becomes
// SEND_GAME_INVITE, for example. The switch has no default, which lets a compiler warn when a
// known wire value lacks a case.
FeatureType ClientSettingsExt::ToFeatureType(WireFeature protoFeatureType)
{
    switch (protoFeatureType) {
    case WireFeature::UNSET:
        return FeatureType::UNSET;
    case WireFeature::VELTRIX_PROFILE:
        return FeatureType::VELTRIX_PROFILE;
    case WireFeature::ONLINE_STATUS:
        return FeatureType::ONLINE_STATUS;
    case WireFeature::CROSS_GAME_FRIEND_LIST:
        return FeatureType::CROSS_GAME_FRIENDS_LIST;
    case WireFeature::GAME_INVITE_SENDER:
        return FeatureType::SEND_GAME_INVITE;
    case WireFeature::SHARED_FRIEND_GRAPH:
        return FeatureType::SHARED_FRIEND_GRAPH;
    case WireFeature::NICKNAME:
        return FeatureType::NICKNAME;
    case WireFeature::CROSS_GAME_ONLINE_STATUS:
        return FeatureType::CROSS_GAME_ONLINE_STATUS;
    case WireFeature::GAME_INVITE_RECEIVER:
        return FeatureType::RECEIVE_GAME_INVITE;
    case WireFeature::ADDRESS_BOOK_IMPORT:
        return FeatureType::ADDRESS_BOOK_IMPORT;
    }
    // Reached by numbers without a case above, such as a feature added on the server later. The
    // number is logged because it has no name here.
    Debugging::Log::Error("Unrecognized feature type enum returned from the server {0}", int32_t(protoFeatureType));
    return FeatureType::UNSET;
}

void ClientSettingsService::Initialize(Ref<ICrossGameSocialService> crossGameSocialService, std::string countryCode)
{
    m_crossGameSocialService = std::move(crossGameSocialService);
    m_countryCode = std::move(countryCode);
}

Future<ClientSettings> ClientSettingsService::GetClientSettings()
{
    if (!m_crossGameSocialService)
        return PromiseUtil::GetFailedFuture<ClientSettings>(SocialException("Failed to get client feature flags."));
    Future<ClientSettings> future;
    const auto promise = Promise<ClientSettings>::Create(future);
    // Sent even when settings are already cached. A failure leaves the earlier cached settings in
    // place.
    m_crossGameSocialService->GetFeatureFlags(m_countryCode)
        .OnSucceeded({this,
                      [this, promise](const GetClientFeatureFlagsResponse& response) {
                          // The cache is filled before the promise completes, so a listener that
                          // reads CachedClientSettings already sees the new values.
                          m_cachedSettings = ClientSettingsExt::ToClientSettings(response);
                          promise.CompleteSucceeded(*m_cachedSettings);
                      }})
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

Future<bool> ClientSettingsService::AreFeaturesEnabled(std::vector<FeatureType> features, bool forceRefresh)
{
    // With forceRefresh false, the answer can be as old as the last successful fetch.
    if (m_cachedSettings && !forceRefresh)
        return PromiseUtil::GetSucceededFuture(NoneDisabled(*m_cachedSettings, features));
    Future<bool> future;
    const auto promise = Promise<bool>::Create(future);
    // Also refreshes the cache, as a side effect of GetClientSettings. The features are copied
    // into the callback because the reply can arrive after this method has returned.
    GetClientSettings()
        .OnSucceeded(Unowned([promise, features](const ClientSettings& settings) {
            promise.CompleteSucceeded(NoneDisabled(settings, features));
        }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

} // namespace Veltrix::Platform::CrossGameSocial
