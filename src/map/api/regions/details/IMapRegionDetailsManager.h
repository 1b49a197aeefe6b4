#pragma once

#include "engine/object/Callback.h"
#include "engine/object/Ref.h"
#include "map/api/regions/service/IMapRegionService.h"
#include "protocol/map/MapCommonFwd.h"

#include <string>

namespace Engine {
class Texture;
} // namespace Engine

namespace Tavro {

struct PoiGift;

/// The details and pictures of the map's regions, kept for a while after they are seen.
class IMapRegionDetailsManager : public virtual Object {
public:
    using ResultCallback = IMapRegionService::DetailsCallback;
    using TextureCallback = Callback<void(const Ref<Engine::Texture>&)>;

    virtual void GetRegionDetails(const std::string& regionID, ResultCallback resultCallback) = 0;
    /// The details of the region that a gift was sent from.
    virtual void GetRegionDetails(const PoiGift& poiGift, ResultCallback resultCallback) = 0;
    /// Built with this manager's handler and not sent; it bypasses the cache.
    virtual IMapRegionService::ActionRequestPtr
    MakeGetRegionDetailsRequest(const std::string& regionID, const Corvane::SharedProtos::Map::VertexProto& center) = 0;
    /// The kept picture, or a download that is then kept. A failed download never calls back.
    virtual void DownloadPOIImage(const std::string& regionID, const std::string& imageURL,
                                  TextureCallback callback) = 0;
};

} // namespace Tavro
