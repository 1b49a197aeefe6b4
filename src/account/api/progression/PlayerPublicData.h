#pragma once

#include "account/api/player/PlayerSocialStats.h"
#include "characters/api/loadout/BuddyCharacter.h"
#include "engine/base/Bytes.h"
#include "engine/base/OrderedMap.h"
#include "protocol/common/CorvaneInventoryFwd.h"
#include "protocol/player/Avatar.h"
#include "protocol/player/PlayerProgression.h"
#include "protocol/social/ClientSocialFwd.h"
#include "protocol/tinkrel/TinkrelCommonFwd.h"

#include <optional>
#include <vector>

namespace Tavro {

/// Another player as friends, invites and lobby players carry them.
struct PlayerPublicData {
    /// Known only by the portrait.
    explicit PlayerPublicData(
        Protos::Player::AvatarPortrait portrait = Protos::Player::AvatarPortrait::AVATAR_PORTRAIT_DEFAULT);
    explicit PlayerPublicData(const Protos::Social::PlayerSocialPublicSummaryProto& proto);
    explicit PlayerPublicData(const Protos::Social::PlayerSummaryPublicDataProto& proto);
    /// From the public-data bytes of a friend or an invite; throws DecodeError on bytes that are none.
    static PlayerPublicData FromBytes(Engine::ByteView data);

    int32_t Level = 0;
    std::optional<Tavro::BuddyCharacter> BuddyCharacter;
    OrderedMap<Protos::Player::PlayerProgressionTrackType, int32_t> BuddyLevels;
    std::optional<std::vector<Protos::Tinkrel::TinkrelV3Type>> EquippedTinkrels;
    std::optional<PlayerSocialStats> Stats;
    Protos::Player::AvatarPortrait AvatarPortrait = Protos::Player::AvatarPortrait::AVATAR_PORTRAIT_DEFAULT;
};

} // namespace Tavro
