/*
 * Turns the server's gift message into the client's GiftItem, leaving Type at None for a kind
 * other than relic or point of interest.
 */
#include "social/gifting/GiftItem.h"

namespace Tavro {

GiftItem::GiftItem(int64_t id, const Protos::Social::GiftItemProto& proto)
    : ID(id)
{
    using Kind = Protos::Social::GiftItemType;
    if (proto.Type == Kind::GIFT_ITEM_TYPE_RELIC)
        Type = GiftItemType::Relic;
    else if (proto.Type == Kind::GIFT_ITEM_TYPE_POI_GIFT)
        Type = GiftItemType::PoiGift;
    if (const auto poi = proto.PoiGift()) {
        const auto& center = poi->PoiCenter.OrDefault();
        const auto& display = poi->DisplayInfo.OrDefault();
        const VeltrixLabs::Client::LatLng latLng{center.LatDegrees, center.LngDegrees};
        // The one centre fills both LatLng and PoiCenter, so the two start out equal.
        PoiGift = Tavro::PoiGift{poi->PoiId, latLng, display.Title, display.ImageUrl, display.Status, latLng};
    }
}

} // namespace Tavro
