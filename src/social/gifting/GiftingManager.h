#pragma once

#include "social/api/gifting/IGiftingManager.h"

namespace Tavro {

class IInventory;

/// The screens' way into gifting: the service's requests, with the ids of the held gifts taken from the inventory.
class GiftingManager final : public IGiftingManager {
public:
    static void Describe(TypeBuilder<GiftingManager>& type);

    void GetSendOnlyGiftsDisplayInfo(SendOnlyGiftsDisplayInfoCallback callback) override;
    void GetFriendsGiftData(std::vector<std::shared_ptr<IFriend>> friends, FriendsGiftDataCallback callback) override;
    void OpenGift(uint64_t giftboxId, const std::string& senderId, OpenGiftCallback callback) override;
    void SendGift(const std::string& playerId, const GiftItem& giftItem, SendGiftCallback callback) override;

private:
    Ref<IGiftingService> m_giftingService;
    Ref<IInventory> m_inventory;
};

} // namespace Tavro
