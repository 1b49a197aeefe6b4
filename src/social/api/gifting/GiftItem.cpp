/*
 * Turns gift messages into the client's gift items, one by one or as whole lists.
 */
#include "social/api/gifting/GiftItem.h"

#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "protocol/common/CorvaneInventory.h"

namespace Tavro {

GiftItem::GiftItem(int64_t id, const Protos::Social::GiftItemProto& proto)
    : ID(id)
{
    using Kind = Protos::Social::GiftItemType;
    const auto* poi = proto.PoiGift().Get();
    // An unsupported kind is logged and keeps only its id, with Type left at None and PoiGift
    // empty.
    if (proto.Type != Kind::GIFT_ITEM_TYPE_POI_GIFT) {
        LogError("Received GiftItemProto of type {0}", Engine::EnumName(proto.Type));
        return;
    }
    Type = GiftItemType::PoiGift;
    static const Protos::Social::PoiGiftProto NO_POI;
    // A gift marked as a point of interest but sent without its content gets default values, so
    // the item still has a PoiGift.
    if (!poi)
        poi = &NO_POI;
    const auto& center = poi->PoiCenter.OrDefault();
    const auto& display = poi->DisplayInfo.OrDefault();
    const VeltrixLabs::Client::LatLng latLng{center.LatDegrees, center.LngDegrees};
    // The same centre fills both LatLng and PoiCenter.
    PoiGift = Tavro::PoiGift{poi->PoiId, latLng, display.Title, display.ImageUrl, display.Status, latLng};
}

namespace GiftProtoExtensions {

std::shared_ptr<std::vector<GiftItem>> ToGiftItems(const std::vector<Protos::Social::SendOnlyGiftProto>* gifts)
{
    if (!gifts)
        return nullptr;
    auto items = std::make_shared<std::vector<GiftItem>>();
    // Unsupported gifts are not dropped: three gifts with one of another kind still give three
    // items.
    for (const auto& gift : *gifts)
        items->emplace_back(gift.Id, gift.GiftItem.OrDefault());
    return items;
}

std::shared_ptr<std::vector<GiftItem>> ToGiftItems(const Protos::Common::SendOnlyGiftsProto* gifts)
{
    // Null input gives null, while an empty map gives an empty list, so callers can tell the two
    // apart.
    if (!gifts)
        return nullptr;
    auto items = std::make_shared<std::vector<GiftItem>>();
    // The item's id is taken from the gift itself, not from the map's key.
    for (const auto& [id, gift] : gifts->SendOnlyGift)
        items->emplace_back(gift.Id, gift.GiftItem.OrDefault());
    return items;
}

} // namespace GiftProtoExtensions

} // namespace Tavro
