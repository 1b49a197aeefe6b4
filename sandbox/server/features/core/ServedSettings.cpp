/*
 * Fills the global settings with the sandbox's defaults and serves them to clients. The
 * constructor sets each section once; the handler serialises the current values on each request
 * and compares their hash with the one the client sent. Nothing is cached, so a feature that
 * changes the values in server state needs no further step for clients to notice.
 */
#include "sandbox/server/features/core/ServedSettings.h"

#include "engine/base/Encoding.h"
#include "protocol/core/Rpc.h"
#include "protocol/platform/SettingsAction.h"
#include "sandbox/server/Server.h"

#include <openssl/sha.h>

namespace Sandbox {

ServedSettings::ServedSettings()
{
    // Mutable() gives access to the section, and the assignment replaces it whole, so fields not
    // named here keep their type's defaults.
    values.MapGlobalSettings.Mutable() = {
        .PoiRewardCooldownMs = 300'000,
        .ClientInteractionDistanceMeters = 80,
        .ClientInteractionDistanceClaimMeters = 80,
        .ClientInteractionDistancePingMeters = 300,
        .ClientInteractionDistanceRaidMeters = 120,
        .ClientInteractionDistanceVivurMeters = 80,
        // An automatic ping finds only what stands at the player's feet; what lies farther waits for the ping button.
        .ClientInteractionDistanceAutoPingMeters = 5,
        .ClientInteractionDistanceUnknownObjectsMeters = 80,
    };
    values.SocialGlobalSettings.Mutable() = {.MinRefreshPlayerStatusPeriodMs = 120'000, .CodenameMaxLength = 15};
    values.TinkrelGlobalSettings.Mutable() = {.NicknameMaxLength = 15};
    values.PlayerGameFeatureGateSettings.Mutable() = {.RaidMinLevel = 5, .VivurMinLevel = 8, .GuildMinLevel = 4};
    values.GlobalFeatureGateSettings.Mutable() = {.EnableBeacons = true, .EnableBeaconPatrolBreadcrumbsClient = true};
    values.TermsOfUseGlobalSettings.Mutable() = {.MinAcceptanceTimeMs = 1};
    values.PrivacyPolicySettings.Mutable() = {.WorldwideMinTimestampMs = 1};
    values.MinimumClientVersionSettings.Mutable() = {.MinClientVersion = "0"};
    values.FtueVersionGlobalSettings.Mutable() = {.Intro = 1, .Map = 1, .Combat = 1};
    values.BeaconSettings.Mutable() = {.MaxSessionDurationMinutes = 60, .MinUpdateIntervalSeconds = 30};
    // The warning threshold lies below the error threshold, so a slowing connection passes 900 ms
    // before it reaches 5000.
    values.ConnectivitySettings.Mutable() = {.ConnectivityWarnThresholdMs = 900, .ConnectivityErrorThresholdMs = 5000};
}

namespace {

using Veltrix::Platform::Protos::DownloadSettingsActionProto;
using Veltrix::Platform::Protos::DownloadSettingsResponseProto;

/// A client that holds the current settings gets only their hash.
DownloadSettingsResponseProto DownloadSettings(Call& call, const DownloadSettingsActionProto& request)
{
    // Hash and reply are made from this one copy, so the hash always describes the bytes sent with
    // it.
    const Bytes values = call.server.State<ServedSettings>()->values.ToBytes();
    std::array<uint8_t, SHA_DIGEST_LENGTH> digest;
    SHA1(values.data(), values.size(), digest.data());
    const std::string hash = Encoding::ToHex(digest);
    // The comparison is between texts: the client must send the 20-byte digest as 40 hex digits in
    // the form that ToHex writes. Any other value brings the full settings.
    return {.Sha1 = hash, .Values = request.Sha1 == hash ? Bytes() : values};
}

const Server::Feature SETTINGS([](Server& server) { server.On<Protos::Method::DOWNLOAD_SETTINGS>(&DownloadSettings); });

} // namespace

} // namespace Sandbox
