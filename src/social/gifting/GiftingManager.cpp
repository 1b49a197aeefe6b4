/*
 * Hands gifting requests to the injected service and moves each callback along with them, so the
 * answer goes to the caller without passing through here again. The display request alone does
 * some work first, collecting ids from the inventory. No result is cached between calls.
 */
#include "social/gifting/GiftingManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "social/api/gifting/GiftItem.h"

namespace Tavro {

void GiftingManager::Describe(TypeBuilder<GiftingManager>& type)
{
    type.Inject(&GiftingManager::m_giftingService).Inject(&GiftingManager::m_inventory);
}

void GiftingManager::GetSendOnlyGiftsDisplayInfo(SendOnlyGiftsDisplayInfoCallback callback)
{
    std::vector<int64_t> ids;
    // Without a list from the inventory the request still goes out, with no ids, which leaves the
    // answer to the service.
    if (const auto gifts = m_inventory->SendOnlyGiftItems()) {
        for (const GiftItem& gift : *gifts)
            ids.push_back(gift.ID);
    }
    m_giftingService->GetSendOnlyGiftsDisplayInfo(std::move(ids), std::move(callback));
}

void GiftingManager::GetFriendsGiftData(std::vector<std::shared_ptr<IFriend>> friends, FriendsGiftDataCallback callback)
{
    m_giftingService->GetFriendGifts(std::move(friends), std::move(callback));
}

void GiftingManager::OpenGift(uint64_t giftboxId, const std::string& senderId, OpenGiftCallback callback)
{
    m_giftingService->OpenGift(giftboxId, senderId, std::move(callback));
}

void GiftingManager::SendGift(const std::string& playerId, const GiftItem& giftItem, SendGiftCallback callback)
{
    m_giftingService->SendGift(playerId, giftItem, std::move(callback));
}

} // namespace Tavro
