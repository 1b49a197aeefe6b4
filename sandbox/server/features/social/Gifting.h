#pragma once

#include "engine/base/OrderedMap.h"
#include "protocol/Protos.h"
#include "protocol/common/Loot.h"
#include "protocol/social/Gift.h"
#include "sandbox/server/Server.h"

// Gifts between friends. A player holds send-only gifts, each from a region; a sent gift becomes a box in the
// receiver's account, one box from each friend at a time, and opening it grants its loot, which the next inventory
// delta carries.

namespace Sandbox {

/// Kept as `account.Get<GiftingState>()`.
struct GiftingState {
    static void Describe(TypeBuilder<GiftingState>& type);

    /// The send-only gifts the player holds, by id.
    OrderedMap<int64_t, Protos::Social::SendOnlyGiftProto> gifts;
    /// The last box from each sender, by the sender's player id.
    OrderedMap<std::string, Protos::Social::GiftBoxProto> boxes;
    /// What each box of `boxes` grants, by box id.
    OrderedMap<int64_t, Protos::Common::LootProto> loot;
    /// The box the player last sent each friend, by the friend's player id.
    OrderedMap<std::string, Protos::Social::GiftBoxProto> sent;
    int64_t nextId = 1;
};

namespace Gifting {

/// What every gift box grants.
Protos::Common::LootProto BoxLoot();
/// Gives the player a gift from the region that holds the place; the next delta carries it.
Protos::Social::SendOnlyGiftProto GiveGift(Server& server, Account& account, double latitude, double longitude);
/// A box from the sender (a player id; none need own an account) waits in the receiver's account.
Protos::Social::GiftBoxProto ReceiveBox(Server& server, Account& receiver, const std::string& senderId,
                                        const Protos::Social::GiftItemProto& item);

} // namespace Gifting

} // namespace Sandbox
