/*
 * Describes another player looked up by codename, together with the status of that lookup. The
 * result is built from the server's reply and builds the summary in turn, so callers read plain
 * values and need not walk the message.
 */
#pragma once

#include "characters/api/loadout/BuddyCharacter.h"
#include "engine/base/OrderedMap.h"
#include "protocol/player/PlayerGlobalSummaryRpc.h"

namespace Tavro {

/// Another player, as the server describes them by codename.
struct PlayerSummary {
    explicit PlayerSummary(const Protos::Player::PlayerGlobalSummaryProto& proto);

    std::string Codename;
    Protos::Player::AvatarPortrait AvatarPortrait = Protos::Player::AvatarPortrait::AVATAR_PORTRAIT_DEFAULT;
    bool IsFriend = false;
    // Stays 0 when the reply lists no default track.
    int32_t ProgressionLevel = 0;
    // Not optional, unlike the list of a friend's public data: without an existing buddy it stays
    // default-made and EquippedTinkrels stays empty.
    Tavro::BuddyCharacter BuddyCharacter;
    OrderedMap<Protos::Player::PlayerProgressionTrackType, int32_t> BuddyLevels;
    std::vector<Protos::Tinkrel::TinkrelV3Type> EquippedTinkrels;
    bool HasXpAccelerator = false;
};

enum class GetPlayerGlobalSummaryResultStatus {
    None,
    Success,
    Error_InvalidCodename,
    Error_InvalidMapObjectID,
    Error_PlayerDoesNotExist,
    Error_CodenameNotInMapObject,
    Error_InvalidMapObjectCenter,
    Error_InvalidCodenameSourceType,
    Error_PlayerNotFriend,
};

struct GetPlayerGlobalSummaryResult {
    explicit GetPlayerGlobalSummaryResult(const Protos::Player::GetPlayerGlobalSummaryOutProto& reply);

    GetPlayerGlobalSummaryResultStatus Status;
    // Can be empty whatever Status says, so test it before reading.
    std::optional<Tavro::PlayerSummary> PlayerSummary;
};

} // namespace Tavro
