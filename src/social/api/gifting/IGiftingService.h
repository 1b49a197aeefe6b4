#pragma once

#include "engine/object/Callback.h"
#include "engine/object/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavro {

class IFriend;
struct GetFriendsGiftDataResult;
struct GetSendOnlyGiftDisplayInfoResult;
struct GiftItem;
struct OpenGiftResult;
struct SendGiftResult;

using FriendsGiftDataCallback = Callback<void(const GetFriendsGiftDataResult&)>;
using OpenGiftCallback = Callback<void(const OpenGiftResult&)>;
using SendGiftCallback = Callback<void(const SendGiftResult&)>;
using SendOnlyGiftsDisplayInfoCallback = Callback<void(const GetSendOnlyGiftDisplayInfoResult&)>;

/// The server's four gifting requests. A request that fails in transport calls nobody back.
class IGiftingService : public virtual Object {
public:
    /// Updates the friends in place with their gift state, whether or not a callback is given.
    virtual void GetFriendGifts(std::vector<std::shared_ptr<IFriend>> friends, FriendsGiftDataCallback callback) = 0;
    virtual void OpenGift(uint64_t giftboxId, const std::string& senderId, OpenGiftCallback callback) = 0;
    virtual void SendGift(const std::string& playerId, const GiftItem& giftItem, SendGiftCallback callback) = 0;
    virtual void GetSendOnlyGiftsDisplayInfo(std::vector<int64_t> giftItemIds,
                                             SendOnlyGiftsDisplayInfoCallback callback) = 0;
};

} // namespace Tavro
