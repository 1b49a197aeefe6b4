/*
 * Fills the signal's item from the given box; a null box leaves it default.
 */
#include "social/api/gifting/GiftingSignals.h"

#include "social/api/gifting/GiftBox.h"

namespace Tavro {

DidSendGiftSignal::DidSendGiftSignal(std::shared_ptr<IGiftBox> giftBox)
    : GiftBox(std::move(giftBox))
{
    if (GiftBox)
        GiftItem = GiftBox->Item();
}

} // namespace Tavro
