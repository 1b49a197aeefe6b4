#pragma once

#include "engine/object/Callback.h"
#include "social/gifting/GiftItem.h"

#include <optional>
#include <vector>

namespace Tavro {

/// What the gifting service shows of the gifts that the player can send.
struct GetSendOnlyGiftDisplayInfoResult {
    int32_t Status = 0;
    std::optional<std::vector<GiftItem>> GiftItems; ///< None when the service gave no list.
};

/// The player's gifts.
class IGiftingManager : public virtual Object {
public:
    /// Asks the gifting service for the display data of the inventory's send-only gifts.
    virtual void GetSendOnlyGiftsDisplayInfo(Callback<void(const GetSendOnlyGiftDisplayInfoResult&)> callback) = 0;
};

} // namespace Tavro
