#pragma once

#include "engine/scene/Component.h"
#include "map/tiles/kit/LatLng.h"
#include "signals/ISignalListener.h"

#include <string>

namespace Tavro {

struct WorldOffsetDidUpdateSignal;

/// Keeps an object placed on the map where it was on the ground when the origin of map space moves.
class MapObjectTransform final : public Component, public ISignalListener<WorldOffsetDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<MapObjectTransform>& type);

    void OnSignalFired(const WorldOffsetDidUpdateSignal& signal) override;

    int32_t ViewID = 0;
};

/// A map object as raid and point-of-interest code pass it around.
struct MapObjectInfo {
    MapObjectInfo(std::string id, VeltrixLabs::Client::LatLng coordinates)
        : ID(std::move(id))
        , Coordinates(coordinates)
    {
    }

    std::string ID;
    VeltrixLabs::Client::LatLng Coordinates;
};

} // namespace Tavro
