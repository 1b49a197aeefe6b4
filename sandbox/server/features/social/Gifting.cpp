/*
 * Answers four gift requests from the GiftingState of the accounts involved. SendGift takes a gift
 * out of the sender's `gifts`, has ReceiveBox put a box into the receiver's `boxes` and `loot`,
 * and keeps a copy in the sender's `sent`. OpenGift then changes the receiver's box alone, so that
 * copy never learns of it and HasUnopened has to look into the receiver's account. Gifts and boxes
 * draw their ids from the one counter `nextId` of an account. Code that changes `gifts` must call
 * PublishGifts afterwards.
 */
#include "sandbox/server/features/social/Gifting.h"

#include "engine/reflect/TypeBuilder.h"
#include "protocol/common/CorvaneInventory.h"
#include "protocol/core/Rpc.h"
#include "protocol/sample/PlayerRpc.h"
#include "protocol/social/GiftRpc.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "sandbox/server/features/map/MapObjects.h"
#include "sandbox/server/features/map/Regions.h"
#include "sandbox/server/features/social/Friends.h"

#include <algorithm>

namespace Sandbox {

namespace {

namespace Social = Protos::Social;
using Method = Protos::Method;
using BoxState = Social::GiftBoxProto::Types::State;
using DisplayStatus = Social::PoiGiftDisplayInfo::Types::Status;

/// The inventory entry that holds every send-only gift.
constexpr const char* GIFTS_KEY = "send_only_gifts";
constexpr int32_t BOX_ITEMS = 3;

/// The next delta carries the gifts as they now are.
void PublishGifts(Server& server, Account& account)
{
    // The entry is built anew from the whole map, so an erased gift vanishes by being absent from
    // it. With no gifts left, an entry with an empty list is still written.
    Protos::Common::CorvaneInventoryItemProto entry;
    auto& list = entry.MutableSendOnlyGifts();
    for (const auto& [id, gift] : account.Get<GiftingState>().gifts)
        list.SendOnlyGift[id] = gift;
    PlayerInventory(server, account).SetEntry(GIFTS_KEY, entry);
}

/// The gift with what the player sees of its region.
Social::GiftItemProto Displayed(Server& server, Social::GiftItemProto item)
{
    // The item came by value, so the stored gift stays without display info, which is worked out
    // from the region id at each call.
    auto& poi = item.MutablePoiGift();
    poi.DisplayInfo = Social::PoiGiftDisplayInfo{.Status = DisplayStatus::VALID,
                                                 .Title = Regions::NameOf(poi.PoiId),
                                                 .ImageUrl = server.HttpsOrigin() + Regions::PicturePath(poi.PoiId)};
    return item;
}

Social::SendOnlyGiftProto Displayed(Server& server, Social::SendOnlyGiftProto gift)
{
    gift.GiftItem = Displayed(server, gift.GiftItem.OrDefault());
    return gift;
}

/// Whether the friend still holds a box from the player that is not opened.
bool HasUnopened(Server& server, const Social::GiftBoxProto* sent, const std::string& friendId,
                 const std::string& senderId)
{
    // `sent` is the sender's own copy of the last box, null if nothing was ever sent to this
    // friend.
    if (!sent)
        return false;
    const auto ids = server.AccountIds();
    // For such a friend the sender's copy is the only one and stays NOT_OPENED, so a scripted
    // friend takes one gift and SendGift refuses the next.
    if (std::ranges::find(ids, friendId) == ids.end())
        return sent->State != BoxState::OPENED; // A friend without an account never opens it.
    const auto receiver = server.GetAccount(friendId);
    const Social::GiftBoxProto* box = receiver->Get<GiftingState>().boxes.TryGet(senderId);
    // Box ids are compared so that only the very box last sent counts, not another one now kept
    // under the same sender.
    return box && box->GiftboxId == sent->GiftboxId && box->State != BoxState::OPENED;
}

Social::GetFriendGiftDataOutProto FriendGiftData(Call& call, const Social::GetFriendGiftDataProto& request)
{
    using Status = Social::GetFriendGiftDataOutProto::Types::Status;
    if (request.FriendId.empty())
        return {.Status = Status::ERROR_NO_FRIEND_IDS};
    GiftingState& state = call.account.Get<GiftingState>();
    Social::GetFriendGiftDataOutProto reply{.Status = Status::SUCCESS};
    for (const std::string& friendId : request.FriendId) {
        const bool unopened = HasUnopened(call.server, state.sent.TryGet(friendId), friendId, call.account.Id());
        // Says nothing about friendship, which SendGift tests for itself; here a held gift and no
        // unopened box are enough.
        Social::FriendGiftDataProto data{
            .FriendId = friendId, .CanSendGift = !unopened && !state.gifts.empty(), .FriendHasUnopenedGift = unopened};
        // An opened box is reported too, since OpenGift leaves it in the map.
        if (const Social::GiftBoxProto* box = state.boxes.TryGet(friendId))
            data.GiftBoxFromFriend = *box;
        reply.FriendGiftData.push_back(std::move(data));
    }
    return reply;
}

Social::SendGiftOutProto SendGift(Call& call, const Social::SendGiftProto& request)
{
    using Status = Social::SendGiftOutProto::Types::Status;
    // Every refusal comes before the first change, so a failed request costs the player no gift.
    GiftingState& state = call.account.Get<GiftingState>();
    const std::string& sender = call.account.Id();
    if (request.ReceiverId.empty())
        return {.Status = Status::ERROR_INVALID_RECEIVER_ID};
    if (request.ReceiverId == sender || !AreFriends(call.server, call.account, request.ReceiverId))
        return {.Status = Status::ERROR_RECEIVER_NOT_FRIEND};
    // Only the id is taken from the request; the contents come from the player's own stored gift.
    // Ids start at 1, so an id of 0 finds nothing.
    const int64_t giftId = request.GiftToSend.OrDefault().SendOnlyGiftId();
    const Social::SendOnlyGiftProto* gift = state.gifts.TryGet(giftId);
    if (!gift)
        return {.Status = Status::ERROR_INVALID_GIFT_TO_SEND};
    if (HasUnopened(call.server, state.sent.TryGet(request.ReceiverId), request.ReceiverId, sender))
        return {.Status = Status::ERROR_RECEIVER_HAS_UNOPENED_GIFT};
    // Copied before the erase, because `gift` points into the map and dangles afterwards.
    const Social::GiftItemProto item = gift->GiftItem.OrDefault();
    state.gifts.erase(giftId);
    PublishGifts(call.server, call.account);
    Social::GiftBoxProto box;
    const auto ids = call.server.AccountIds();
    // A box for an account gets its id from the receiver's counter, a box for a scripted friend
    // from the sender's, as there is no other state to draw on.
    if (std::ranges::find(ids, request.ReceiverId) != ids.end()) {
        auto receiver = call.server.GetAccount(request.ReceiverId);
        box = Gifting::ReceiveBox(call.server, *receiver, sender, item);
    } else {
        box = {.GiftboxId = uint64_t(state.nextId++),
               .ObfuscatedSenderId = sender,
               .ObfuscatedReceiverId = request.ReceiverId,
               .GiftBoxItem = item,
               .State = BoxState::NOT_OPENED,
               .CreatedMs = call.server.Now().ToUnixMilliseconds()};
    }
    // Replaces the copy of any earlier box to this friend; HasUnopened reads it before the next
    // sending.
    state.sent[request.ReceiverId] = box;
    PlayerInventory(call).CountStats(
        [](Protos::Common::PlayerStatsProto& stats) { ++stats.SocialStats.Mutable().GiftsSent; });
    return {.Status = Status::SUCCESS, .Gift = box};
}

Social::OpenGiftOutProto OpenGift(Call& call, const Social::OpenGiftProto& request)
{
    using Status = Social::OpenGiftOutProto::Types::Status;
    GiftingState& state = call.account.Get<GiftingState>();
    Social::GiftBoxProto* box = state.boxes.TryGet(request.SenderId);
    if (!box)
        return {.Status = Status::ERROR_INVALID_SENDER_ID};
    // A newer box takes the place of an older one from the same sender. If box 2 was replaced by
    // box 5, a request that still names 2 ends here.
    if (box->GiftboxId != request.GiftboxId)
        return {.Status = Status::ERROR_INVALID_GIFTBOX_ID};
    // The box outlives its opening, so a repeated request is refused here and grants nothing
    // twice.
    if (box->State == BoxState::OPENED)
        return {.Status = Status::ERROR_GIFT_ALREADY_OPENED};
    box->State = BoxState::OPENED;
    box->OpenedMs = call.server.Now().ToUnixMilliseconds();
    const Protos::Common::LootProto* loot = state.loot.TryGet(int64_t(box->GiftboxId));
    // Loot is granted before its entry is erased, since `loot` points into that entry. A box
    // without an entry grants the standard loot.
    const Protos::Common::LootProto granted = PlayerInventory(call).Grant(loot ? *loot : Gifting::BoxLoot());
    state.loot.erase(int64_t(box->GiftboxId));
    return {.Status = Status::SUCCESS, .Loot = granted, .Gift = *box};
}

Protos::Sample::GetSendOnlyGiftDisplayInfoOutProto
DisplayInfo(Call& call, const Protos::Sample::GetSendOnlyGiftDisplayInfoProto& request)
{
    using Status = Protos::Sample::GetSendOnlyGiftDisplayInfoOutProto::Types::Status;
    if (request.SendOnlyGiftId.empty())
        return {.Status = Status::ERROR_NO_SEND_ONLY_GIFT_IDS};
    const GiftingState& state = call.account.Get<GiftingState>();
    Protos::Sample::GetSendOnlyGiftDisplayInfoOutProto reply{.Status = Status::SUCCESS};
    for (const int64_t id : request.SendOnlyGiftId) {
        const Social::SendOnlyGiftProto* gift = state.gifts.TryGet(id);
        if (!gift) {
            // One unknown id marks the whole reply but does not stop it: asked for 1 and 9 with
            // only 1 held, the reply has this error and gift 1.
            reply.Status = Status::ERROR_INVALID_SEND_ONLY_GIFT_ID;
            continue;
        }
        reply.SendOnlyGift.push_back(Displayed(call.server, *gift));
    }
    return reply;
}

const Server::Feature GIFTING([](Server& server) {
    server.On<Method::GET_FRIEND_GIFT_DATA>(&FriendGiftData);
    server.On<Method::SEND_GIFT>(&SendGift);
    server.On<Method::OPEN_GIFT>(&OpenGift);
    server.On<Method::GET_SEND_ONLY_GIFT_DISPLAY_INFO>(&DisplayInfo);
});

} // namespace

void GiftingState::Describe(TypeBuilder<GiftingState>& type)
{
    // A member added to GiftingState needs its own line here to be part of the description.
    type.Field<&GiftingState::gifts>()
        .Field<&GiftingState::boxes>()
        .Field<&GiftingState::loot>()
        .Field<&GiftingState::sent>()
        .Field<&GiftingState::nextId>();
}

// One stack of BOX_ITEMS small health items. ReceiveBox stores it with each new box, and OpenGift
// falls back on it.
Protos::Common::LootProto Gifting::BoxLoot()
{
    Protos::Common::LootItemProto item{.Count = BOX_ITEMS};
    item.SetItem(Protos::Item::ItemType::ITEM_HEALTH_SMALL);
    return {.LootItem = {item}};
}

Social::SendOnlyGiftProto Gifting::GiveGift(Server& server, Account& account, double latitude, double longitude)
{
    GiftingState& state = account.Get<GiftingState>();
    const Protos::Map::ClientMapObjectProto region = MapObjects::RegionAt(latitude, longitude);
    Social::GiftItemProto item{.Type = Social::GiftItemType::GIFT_ITEM_TYPE_POI_GIFT};
    item.SetPoiGift({.PoiId = region.Id, .PoiCenter = region.Center});
    // The counter is shared with received boxes: if the first gift gets id 1, a box received next
    // gets 2.
    Social::SendOnlyGiftProto gift{.Id = state.nextId++, .GiftItem = item};
    state.gifts[gift.Id] = gift;
    PublishGifts(server, account);
    return gift;
}

Social::GiftBoxProto Gifting::ReceiveBox(Server& server, Account& receiver, const std::string& senderId,
                                         const Social::GiftItemProto& item)
{
    GiftingState& state = receiver.Get<GiftingState>();
    // The region's title and picture are worked out now and stay in the box as they were on
    // receipt.
    Social::GiftBoxProto box{.GiftboxId = uint64_t(state.nextId++),
                             .ObfuscatedSenderId = senderId,
                             .ObfuscatedReceiverId = receiver.Id(),
                             .GiftBoxItem = Displayed(server, item),
                             .State = BoxState::NOT_OPENED,
                             .CreatedMs = server.Now().ToUnixMilliseconds()};
    // Loot is keyed by box id, so the earlier box's entry must go before that box is overwritten;
    // otherwise nothing would lead to it any more. With box 4 replaced by box 6, entry 4 is
    // dropped and entry 6 added. If box 4 was unopened, its loot is lost; SendGift avoids this by
    // asking HasUnopened first.
    if (const Social::GiftBoxProto* earlier = state.boxes.TryGet(senderId))
        state.loot.erase(int64_t(earlier->GiftboxId));
    state.boxes[senderId] = box;
    state.loot[int64_t(box.GiftboxId)] = BoxLoot();
    return box;
}

} // namespace Sandbox
