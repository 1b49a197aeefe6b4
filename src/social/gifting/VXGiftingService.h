#pragma once

#include "social/api/gifting/IGiftingService.h"

namespace Tavro {

class IRPCManager;

/// The client of the server's gifting requests. It keeps nothing: gift state lives in the friends and the inventory.
class VXGiftingService final : public IGiftingService {
public:
    static void Describe(TypeBuilder<VXGiftingService>& type);

    void GetFriendGifts(std::vector<std::shared_ptr<IFriend>> friends, FriendsGiftDataCallback callback) override;
    void OpenGift(uint64_t giftboxId, const std::string& senderId, OpenGiftCallback callback) override;
    void SendGift(const std::string& playerId, const GiftItem& giftItem, SendGiftCallback callback) override;
    void GetSendOnlyGiftsDisplayInfo(std::vector<int64_t> giftItemIds,
                                     SendOnlyGiftsDisplayInfoCallback callback) override;

private:
    Ref<IRPCManager> m_rpcManager;
};

} // namespace Tavro
