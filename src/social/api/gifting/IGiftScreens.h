#pragma once

#include "engine/object/Event.h"

#include <cstdint>
#include <memory>

namespace Tavro {

class IFriend;
struct GiftItem;

/// From where a gift was chosen for sending; it decides what the postcard's confirm does.
enum class GiftsModalPresentLocation : int32_t { PlayerProfile = 0, Inventory = 1 };

/// A single gift as a postcard of its place, as the profile and the inventory open it.
class IGiftPostcardScreen : public virtual Object {
public:
    /// A gift the player holds.
    virtual void Prepare(const GiftItem& giftItem, int32_t count, bool sendingGift,
                         GiftsModalPresentLocation location) = 0;
    /// The gift waiting from a friend; without one the postcard closes at once.
    virtual void Prepare(const std::shared_ptr<IFriend>& friendRecord, bool sendingGift) = 0;
};

/// The grid of the gifts that the player may send, as the profile and the inventory open it.
class IGiftsModalScreen : public virtual Object {
public:
    virtual void Prepare(bool selectable, GiftsModalPresentLocation location) = 0;
    /// Fired with the gift the player chose.
    virtual Event<const GiftItem&>& OnSelectGift() = 0;
};

} // namespace Tavro
