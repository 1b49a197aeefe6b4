#pragma once

#include "map/tiles/kit/LatLng.h"
#include "protocol/Protos.h"
#include "protocol/relic/RelicCommon.h"
#include "protocol/social/Gift.h"

#include <optional>

namespace Tavro {

enum class GiftItemType : int32_t { None, Relic, PoiGift };

/// A gift from a point of interest, as far as the client can show it.
struct PoiGift {
    bool IsValid() const { return PoiStatus == Protos::Social::PoiGiftDisplayInfo::Types::Status::VALID; }

    std::string RegionID;
    VeltrixLabs::Client::LatLng LatLng;
    std::string PoiTitle;
    std::string PoiImageUrl;
    Protos::Social::PoiGiftDisplayInfo::Types::Status PoiStatus{};
    VeltrixLabs::Client::LatLng PoiCenter;
};

/// One gift that the player can give away.
struct GiftItem {
    GiftItem() = default;
    GiftItem(int64_t id, const Protos::Social::GiftItemProto& proto);

    int64_t ID = 0;
    GiftItemType Type = GiftItemType::None;
    Protos::Relic::Relic Relic{};
    std::optional<Tavro::PoiGift> PoiGift;
};

} // namespace Tavro
