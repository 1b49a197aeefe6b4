/*
 * Builds the gifting requests, sends them through the RPC manager and turns each reply into a
 * result for the caller's callback. Every request follows the same path: fill the message, send
 * it, and answer from a lambda that holds copies of what it needs. Those lambdas capture nothing
 * of the service itself, so handling a reply doesn't touch its fields. Friend gift data is also
 * written into the friend objects before the callback runs.
 */
#include "social/gifting/VXGiftingService.h"

#include "core/api/rpc/IRPCManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/rewards/LootProtoExtensions.h"
#include "protocol/sample/PlayerRpc.h"
#include "social/api/friends/IFriend.h"
#include "social/api/gifting/GiftingResults.h"

namespace Tavro {
namespace {

namespace Social = Protos::Social;
using Method = Protos::Method;
using FriendsStatus = Social::GetFriendGiftDataOutProto::Types::Status;
using OpenStatus = Social::OpenGiftOutProto::Types::Status;
using DisplayStatus = Protos::Sample::GetSendOnlyGiftDisplayInfoOutProto::Types::Status;

// Maps case by case instead of casting, so the numbers of the two enums need not agree.
OpenGiftResultStatus StatusOf(OpenStatus status)
{
    switch (status) {
    case OpenStatus::SUCCESS:
        return OpenGiftResultStatus::Success;
    case OpenStatus::ERROR_INVALID_SENDER_ID:
        return OpenGiftResultStatus::InvalidSenderId;
    case OpenStatus::ERROR_INVALID_GIFTBOX_ID:
        return OpenGiftResultStatus::InvalidGiftboxId;
    case OpenStatus::ERROR_GIFT_ALREADY_OPENED:
        return OpenGiftResultStatus::AlreadyOpened;
    case OpenStatus::ERROR_INVENTORY_FULL:
        return OpenGiftResultStatus::InventoryFull;
    case OpenStatus::ERROR_OPEN_FAILED:
        return OpenGiftResultStatus::OpenFailed;
    default: // Not a friend, unknown, and numbers outside the list.
        return OpenGiftResultStatus::None;
    }
}

// A status without its own case becomes None, so a caller that tests for Success takes it as a
// failure.
GetSendOnlyGiftDisplayInfoResultStatus StatusOf(DisplayStatus status)
{
    switch (status) {
    case DisplayStatus::SUCCESS:
        return GetSendOnlyGiftDisplayInfoResultStatus::Success;
    case DisplayStatus::ERROR_NO_SEND_ONLY_GIFT_IDS:
        return GetSendOnlyGiftDisplayInfoResultStatus::NoGiftIds;
    case DisplayStatus::ERROR_INVALID_SEND_ONLY_GIFT_ID:
        return GetSendOnlyGiftDisplayInfoResultStatus::InvalidGiftIds;
    default:
        return GetSendOnlyGiftDisplayInfoResultStatus::None;
    }
}

} // namespace

void VXGiftingService::Describe(TypeBuilder<VXGiftingService>& type)
{
    type.Inject(&VXGiftingService::m_rpcManager);
}

void VXGiftingService::GetFriendGifts(std::vector<std::shared_ptr<IFriend>> friends, FriendsGiftDataCallback callback)
{
    Social::GetFriendGiftDataProto request;
    for (const auto& entry : friends)
        request.FriendId.push_back(entry->PlayerId());
    // The lambda copies friends and callback because the reply can come after this method's
    // parameters are gone.
    m_rpcManager->Send<Method::GET_FRIEND_GIFT_DATA>(
        std::move(request), Unowned([friends, callback](const Social::GetFriendGiftDataOutProto& reply) {
            // The result carries the friends that were asked about whatever the status, so callers
            // must look at Status before they rely on fresh gift data.
            GetFriendsGiftDataResult result{.FriendsData = friends};
            if (reply.Status == FriendsStatus::SUCCESS) {
                for (const auto& data : reply.FriendGiftData) {
                    // Matches by player id and doesn't rely on the reply's order or length. If A
                    // and B were asked for and the reply holds B and C, B is updated, C is dropped
                    // and A keeps its earlier data.
                    const auto found =
                        std::ranges::find(friends, data.FriendId, [](const auto& entry) { return entry->PlayerId(); });
                    if (found != friends.end())
                        (*found)->UpdateGiftData(data);
                }
                result.Status = GetFriendsGiftDataResultStatus::Success;
            } else if (reply.Status == FriendsStatus::ERROR_NO_FRIEND_IDS) {
                result.Status = GetFriendsGiftDataResultStatus::NoFriendIds;
            }
            // Runs on all branches; a status other than the two tested above leaves the result's
            // Status at its default.
            callback(result);
        }));
}

void VXGiftingService::OpenGift(uint64_t giftboxId, const std::string& senderId, OpenGiftCallback callback)
{
    m_rpcManager->Send<Method::OPEN_GIFT>({.SenderId = senderId, .GiftboxId = giftboxId},
                                          Unowned([callback](const Social::OpenGiftOutProto& reply) {
                                              OpenGiftResult result{.Status = StatusOf(reply.Status)};
                                              // Loot decides this and not the status, so Rewards
                                              // stays at its default when a successful reply
                                              // brings none.
                                              if (reply.Loot)
                                                  result.Rewards = LootProtoExtensions::ToRewardsList(reply.Loot.Get());
                                              callback(result);
                                          }));
}

void VXGiftingService::SendGift(const std::string& playerId, const GiftItem& giftItem, SendGiftCallback callback)
{
    Social::SendGiftProto request{.ReceiverId = playerId};
    // The request names the gift by its id alone; the item's type and place are not sent.
    request.GiftToSend.Mutable().SetSendOnlyGiftId(giftItem.ID);
    m_rpcManager->Send<Method::SEND_GIFT>(std::move(request),
                                          Unowned([callback](const Social::SendGiftOutProto& reply) {
                                              // The server's status passes through unmapped,
                                              // unlike in the other replies, so callers compare it
                                              // with the protocol's own enum.
                                              callback(SendGiftResult{.Status = reply.Status});
                                          }));
}

void VXGiftingService::GetSendOnlyGiftsDisplayInfo(std::vector<int64_t> giftItemIds,
                                                   SendOnlyGiftsDisplayInfoCallback callback)
{
    m_rpcManager->Send<Method::GET_SEND_ONLY_GIFT_DISPLAY_INFO>(
        {.SendOnlyGiftId = std::move(giftItemIds)},
        Unowned([callback](const Protos::Sample::GetSendOnlyGiftDisplayInfoOutProto& reply) {
            callback(GetSendOnlyGiftDisplayInfoResult{
                .Status = StatusOf(reply.Status),
                .GiftItems = std::move(*GiftProtoExtensions::ToGiftItems(&reply.SendOnlyGift))});
        }));
}

} // namespace Tavro
