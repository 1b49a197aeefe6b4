#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <string>

namespace Engine {
class Transform;
} // namespace Engine

namespace Tavro {

struct MapGeodeData;

/// One geode on the map: what the spawner and the pool ask of it (its data, and being told it was spawned and
/// despawned), and what a screen over the map that shows it does with it.
class IMapRegionGeode : public virtual Object {
public:
    virtual const MapGeodeData& GeodeData() const = 0;
    virtual void SetGeodeData(MapGeodeData data) = 0;
    virtual void OnSpawned(const std::string& regionID) = 0;
    virtual void OnDespawned() = 0;
    /// Where it stands, for the map's camera to focus on.
    virtual Ref<Engine::Transform> GeodeTransform() = 0;
    /// Shows or hides its opened model on the map, once its model is loaded.
    virtual void SetRevealedModelActive(bool isActive) = 0;
};

} // namespace Tavro
