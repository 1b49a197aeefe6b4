#pragma once

#include "social/api/SocialSignals.h"
#include "social/api/gifting/GiftItem.h"

namespace Tavro {

/// A gift was sent. Senders fire it empty: listeners only learn that one was.
struct DidSendGiftSignal {
    DidSendGiftSignal() = default;
    explicit DidSendGiftSignal(std::shared_ptr<IGiftBox> giftBox);
    explicit DidSendGiftSignal(Tavro::GiftItem giftItem)
        : GiftItem(std::move(giftItem))
    {
    }

    std::shared_ptr<IGiftBox> GiftBox;
    Tavro::GiftItem GiftItem;
};

} // namespace Tavro
