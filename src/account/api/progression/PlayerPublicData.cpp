/*
 * Flattens the protocol's nested, partly optional player messages into plain values. Bytes are
 * parsed into the outer message, whose social summary goes to the constructor that does the work,
 * and the statistics of both message types pass through one shared template. What a message leaves
 * out keeps the member's default.
 */
#include "account/api/progression/PlayerPublicData.h"

#include "protocol/common/CorvaneInventory.h"
#include "protocol/social/ClientSocial.h"

namespace Tavro {

namespace {

/// The same counters come in the player's own stats and in another player's summary.
template <class Exploration>
PlayerSocialStats::ExplorationStats ExplorationOf(const Exploration& proto)
{
    return {.TotalTimesClaimed = proto.TotalTimesClaimed,
            .TotalTimesVisited = proto.TotalTimesVisited,
            .TotalUniqueRegionsClaimed = proto.TotalUniqueRegionsClaimed,
            .TotalTimesRevealed = proto.TotalTimesRevealed};
}

// Reads both message types by field name, so a group added here must exist under the same name in
// both.
template <class Stats>
void Fill(PlayerSocialStats& stats, const Stats& proto)
{
    // A missing group stays at zero.
    if (proto.ExplorationStats)
        stats.Exploration = ExplorationOf(*proto.ExplorationStats);
    if (proto.CombatStats)
        stats.Combat = {.Wins = proto.CombatStats->Wins, .Losses = proto.CombatStats->Losses};
    if (proto.TinkrelStats)
        stats.Tinkrel = {.TotalCollected = proto.TinkrelStats->TotalCollected};
    if (proto.SocialStats)
        stats.Social = {.GiftsSent = proto.SocialStats->GiftsSent};
}

} // namespace

PlayerSocialStats::PlayerSocialStats(const Protos::Common::PlayerStatsProto& proto)
{
    Fill(*this, proto);
}

PlayerSocialStats::PlayerSocialStats(const Protos::Social::PlayerStatsSocialPublicSummaryProto& proto)
{
    Fill(*this, proto);
}

PlayerPublicData::PlayerPublicData(Protos::Player::AvatarPortrait portrait)
    : AvatarPortrait(portrait)
{
}

PlayerPublicData::PlayerPublicData(const Protos::Social::PlayerSocialPublicSummaryProto& proto)
{
    if (proto.Progression) {
        // The default track gives the player's own level and the others are filed by type. A track
        // listed twice keeps its last level: 3, then 5, leaves 5.
        for (const auto& track : proto.Progression->ProgressionTrack) {
            if (track.TrackType == Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT)
                Level = track.Level;
            else
                BuddyLevels[track.TrackType] = track.Level;
        }
    }
    if (proto.CharacterLoadouts && proto.CharacterLoadouts->BuddyCharacterLoadout) {
        const auto& loadouts = *proto.CharacterLoadouts;
        // The existence flag is carried along, not tested, so a buddy can be set here whose flag
        // is false.
        BuddyCharacter =
            Tavro::BuddyCharacter{loadouts.BuddyCharacterLoadout->Character, loadouts.BuddyCharacterExists};
        // Made even when nothing is equipped: an empty list means a loadout without tinkrels, no
        // value means that no loadout came.
        auto& tinkrels = EquippedTinkrels.emplace();
        for (const auto& tinkrel : loadouts.BuddyCharacterLoadout->EquippedTinkrel)
            tinkrels.push_back(tinkrel.TinkrelType);
    }
    // Stays unset without the message, which keeps unknown counters apart from counters at zero.
    if (proto.Stats)
        Stats = PlayerSocialStats(*proto.Stats);
    if (proto.PlayerAvatar)
        AvatarPortrait = proto.PlayerAvatar->Portrait;
}

PlayerPublicData::PlayerPublicData(const Protos::Social::PlayerSummaryPublicDataProto& proto)
    : PlayerPublicData(proto.SocialPublicSummary.OrDefault())
{
}

PlayerPublicData PlayerPublicData::FromBytes(Engine::ByteView data)
{
    // The parsed message lives only until this statement ends, which is enough because the
    // constructors copy what they keep.
    return PlayerPublicData(Protos::Social::PlayerSummaryPublicDataProto::Parse(data));
}

} // namespace Tavro
