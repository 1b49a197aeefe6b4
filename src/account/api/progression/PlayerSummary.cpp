/*
 * Translates the server's reply about one player into the game's own summary and status. The
 * reply's constructor maps the status through a table and builds the summary if the message is
 * there; the summary's constructor then sorts levels by track and takes the buddy last.
 */
#include "account/api/progression/PlayerSummary.h"

namespace Tavro {

namespace {

// The game's enum orders the errors differently from the reply, so a plain cast would mix them up:
// reply number 3 is Error_InvalidCodenameSourceType, which the enum counts as 7.
GetPlayerGlobalSummaryResultStatus Parsed(Protos::Player::GetPlayerGlobalSummaryOutProto::Types::Status status)
{
    using enum GetPlayerGlobalSummaryResultStatus;
    // By the reply's number; the errors of lobbies and raids lie beyond it.
    static constexpr std::array STATUSES{None,
                                         Success,
                                         Error_InvalidCodename,
                                         Error_InvalidCodenameSourceType,
                                         Error_InvalidMapObjectID,
                                         Error_InvalidMapObjectCenter,
                                         Error_CodenameNotInMapObject,
                                         Error_PlayerDoesNotExist,
                                         Error_PlayerNotFriend};
    // The table has nine entries, so 9 and above give None; a negative number becomes a huge
    // size_t and does too.
    return size_t(status) < STATUSES.size() ? STATUSES[size_t(status)] : None;
}

} // namespace

PlayerSummary::PlayerSummary(const Protos::Player::PlayerGlobalSummaryProto& proto)
    : Codename(proto.Codename)
    , IsFriend(proto.IsFriend)
    , HasXpAccelerator(proto.XpBoostType != Protos::Player::XpBoostType{})
{
    if (proto.PlayerAvatar)
        AvatarPortrait = proto.PlayerAvatar->Portrait;

    for (const auto& track : proto.Progression.OrDefault().ProgressionTrack) {
        if (track.TrackType == Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT)
            ProgressionLevel = track.Level;
        else
            BuddyLevels[track.TrackType] = track.Level;
    }

    const auto& loadouts = proto.CharacterLoadouts.OrDefault();
    // This leaves the constructor, so a member filled further down would be skipped for players
    // without a buddy.
    if (!loadouts.BuddyCharacterExists || !loadouts.BuddyCharacterLoadout)
        return;
    BuddyCharacter = {loadouts.BuddyCharacterLoadout->Character, true};
    for (const auto& tinkrel : loadouts.BuddyCharacterLoadout->EquippedTinkrel)
        EquippedTinkrels.push_back(tinkrel.TinkrelType);
}

GetPlayerGlobalSummaryResult::GetPlayerGlobalSummaryResult(const Protos::Player::GetPlayerGlobalSummaryOutProto& reply)
    : Status(Parsed(reply.Status))
{
    // Follows the presence of the message, not the status.
    if (reply.PlayerGlobalSummary)
        PlayerSummary.emplace(*reply.PlayerGlobalSummary);
}

} // namespace Tavro
