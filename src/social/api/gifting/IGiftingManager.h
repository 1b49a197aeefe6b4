#pragma once

#include "social/api/gifting/IGiftingService.h"

namespace Tavro {

/// The screens' way into gifting.
class IGiftingManager : public virtual Object {
public:
    /// Asks the gifting service for the display data of the inventory's send-only gifts, in the inventory's order.
    virtual void GetSendOnlyGiftsDisplayInfo(SendOnlyGiftsDisplayInfoCallback callback) = 0;
    virtual void GetFriendsGiftData(std::vector<std::shared_ptr<IFriend>> friends,
                                    FriendsGiftDataCallback callback) = 0;
    virtual void OpenGift(uint64_t giftboxId, const std::string& senderId, OpenGiftCallback callback) = 0;
    virtual void SendGift(const std::string& playerId, const GiftItem& giftItem, SendGiftCallback callback) = 0;
};

} // namespace Tavro
