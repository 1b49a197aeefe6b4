#pragma once

#include "protocol/platform/SocialClientSettingsFwd.h"
#include "protocol/platform/SocialV2Fwd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Veltrix::Platform::CrossGameSocial {

/// The module's features. The numbering differs from the wire's.
enum class FeatureType : int32_t {
    UNSET,
    ONLINE_STATUS,
    VELTRIX_PROFILE,
    CROSS_GAME_FRIENDS_LIST,
    SEND_GAME_INVITE,
    RECEIVE_GAME_INVITE,
    NICKNAME,
    CROSS_GAME_ONLINE_STATUS,
    SHARED_FRIEND_GRAPH,
    ADDRESS_BOOK_IMPORT,
};

using AppLinkType = Protos::SocialClientFeatures_CrossGameSocialClientSettingsProto_AppLinkType;

/// What the server switched off for this client, and how other games' entries link out.
struct ClientSettings {
    AppLinkType AppLink{};
    bool IsCodeNameSettingEnabled = false;
    std::vector<FeatureType> DisabledFeatures;
    std::vector<std::string> ExcludedOutgoingInviteAppKeys;
    /// Left out of every list of games.
    std::vector<std::string> UnreleasedAppKeys;
    int32_t ContactListSyncPageSize = 0;
    int32_t MaxConcurrentRpcs = 0;
    int64_t ContactListSyncInterval = 0; ///< ms between automatic contact syncs.

    bool operator==(const ClientSettings&) const = default;
};

/// Reads the feature-flags reply. A missing message on the way to a field gives that field's fallback; only 0 selects
/// a contact-sync default.
namespace ClientSettingsExt {
constexpr int32_t DefaultMaxConcurrentRpcs = 10;
constexpr int32_t DefaultPageSize = 20;
constexpr int64_t DefaultSyncIntervalMs = 1'728'000'000; // 20 days

ClientSettings ToClientSettings(const Protos::GetClientFeatureFlagsResponse& response);
AppLinkType GetAppLinkType(const Protos::GetClientFeatureFlagsResponse& response);
bool GetCodeNameEnabled(const Protos::GetClientFeatureFlagsResponse& response);
std::vector<FeatureType> GetDisabledFeatures(const Protos::GetClientFeatureFlagsResponse& response);
std::vector<std::string> GetExcludedOutgoingInviteAppKeys(const Protos::GetClientFeatureFlagsResponse& response);
std::vector<std::string> GetUnreleasedAppKeys(const Protos::GetClientFeatureFlagsResponse& response);
int32_t GetPageSize(const Protos::GetClientFeatureFlagsResponse& response);
int32_t GetMaxConcurrentRpcs(const Protos::GetClientFeatureFlagsResponse& response);
int64_t GetSyncIntervalMs(const Protos::GetClientFeatureFlagsResponse& response);
/// An unknown wire value is logged and becomes UNSET, so it never disables a known feature.
FeatureType ToFeatureType(Protos::SocialClientFeatures_CrossGameSocialClientSettingsProto_FeatureType protoFeatureType);
} // namespace ClientSettingsExt

} // namespace Veltrix::Platform::CrossGameSocial
