#pragma once

#include "map/api/regions/poi/IMapRegionPOI.h"
#include "map/tiles/kit/LatLng.h"

namespace Tavro {

/// The point of interest that the tutorial's first fight is fought at: a place in the tutorial's region, with nothing
/// standing there.
class FTUEPOI final : public IMapRegionPOI {
public:
    FTUEPOI(std::string regionID, VeltrixLabs::Client::LatLng coordinates)
        : m_info{.RegionID = std::move(regionID), .Coordinates = coordinates}
    {
    }

    const MapPOIInfo& Info() const override { return m_info; }
    POICategory Category() const override { return POICategory::None; }
    bool IsInteractable() const override { return true; }
    bool AreRewardsAvailable() const override { return true; }
    Ref<Engine::Transform> Transform() const override { return nullptr; }
    Corvane::SharedProtos::Deployable::DeployableVisualEffectType DeployableEffectType() const override { return {}; }

private:
    MapPOIInfo m_info;
};

} // namespace Tavro
