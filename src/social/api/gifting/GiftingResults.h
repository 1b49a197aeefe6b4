#pragma once

#include "inventory/api/rewards/Reward.h"
#include "protocol/social/GiftRpc.h"
#include "social/api/gifting/GiftItem.h"
#include "social/api/gifting/IGiftScreens.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tavro {

class IFriend;

enum class GetFriendsGiftDataResultStatus : int32_t { None = 0, Success = 1, NoFriendIds = 2 };

enum class OpenGiftResultStatus : int32_t {
    None = 0,
    Success = 1,
    OpenFailed = 2,
    InventoryFull = 3,
    InvalidSenderId = 4,
    InvalidGiftboxId = 5,
    AlreadyOpened = 6,
};

enum class GetSendOnlyGiftDisplayInfoResultStatus : int32_t {
    None = 0,
    Success = 1,
    NoGiftIds = 2,
    InvalidGiftIds = 3
};

/// The friends the caller asked about: the very list it passed, updated in place.
struct GetFriendsGiftDataResult {
    GetFriendsGiftDataResultStatus Status = GetFriendsGiftDataResultStatus::None;
    std::vector<std::shared_ptr<IFriend>> FriendsData;
};

struct OpenGiftResult {
    OpenGiftResultStatus Status = OpenGiftResultStatus::None;
    /// None when the reply had no loot.
    std::optional<std::vector<Reward>> Rewards;
};

/// What the gifting service shows of the gifts that the player can send.
struct GetSendOnlyGiftDisplayInfoResult {
    GetSendOnlyGiftDisplayInfoResultStatus Status = GetSendOnlyGiftDisplayInfoResultStatus::None;
    /// A list on every reply, possibly empty.
    std::optional<std::vector<GiftItem>> GiftItems;
};

/// The reply's status as it came; each screen that sends words it.
struct SendGiftResult {
    Protos::Social::SendGiftOutProto::Types::Status Status{};
};

} // namespace Tavro
