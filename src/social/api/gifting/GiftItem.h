#pragma once

#include "map/tiles/kit/LatLng.h"
#include "protocol/Protos.h"
#include "protocol/relic/RelicCommon.h"
#include "protocol/social/Gift.h"

#include <memory>
#include <optional>
#include <vector>

namespace Corvane::SharedProtos::Common {
struct SendOnlyGiftsProto;
}

namespace Tavro {

enum class GiftItemType : int32_t { None, Relic, PoiGift };

/// A gift from a point of interest, as far as the client can show it.
struct PoiGift {
    bool IsValid() const { return PoiStatus == Protos::Social::PoiGiftDisplayInfo::Types::Status::VALID; }
    bool operator==(const PoiGift&) const = default;

    std::string RegionID;
    VeltrixLabs::Client::LatLng LatLng;
    std::string PoiTitle;
    std::string PoiImageUrl;
    Protos::Social::PoiGiftDisplayInfo::Types::Status PoiStatus{};
    /// The centre as the server sent it, which the region service sends back when it asks by gift.
    VeltrixLabs::Client::LatLng PoiCenter;
};

/// One gift that the player can give away, or the content of a gift box (whose id is 0). Only gifts from a point of
/// interest are shown; any other kind is kept with its id and no content.
struct GiftItem {
    GiftItem() = default;
    GiftItem(int64_t id, const Protos::Social::GiftItemProto& proto);
    bool operator==(const GiftItem&) const = default;

    int64_t ID = 0;
    GiftItemType Type = GiftItemType::None;
    Protos::Relic::Relic Relic{};
    std::optional<Tavro::PoiGift> PoiGift;
};

namespace GiftProtoExtensions {

/// In the input's order; none for none.
std::shared_ptr<std::vector<GiftItem>> ToGiftItems(const std::vector<Protos::Social::SendOnlyGiftProto>* gifts);
/// In the map's order.
std::shared_ptr<std::vector<GiftItem>> ToGiftItems(const Protos::Common::SendOnlyGiftsProto* gifts);

} // namespace GiftProtoExtensions

} // namespace Tavro
