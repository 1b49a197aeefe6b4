#pragma once

#include "engine/object/Ref.h"
#include "map/api/regions/spawn/IMapRegionPOIManager.h"
#include "protocol/deployable/DeployableFwd.h"

namespace Engine {
class Transform;
}

namespace Tavro {

enum class POICategory : int32_t { None = 0, SignalPost = 1, Raid = 2 };

/// A region's point of interest as other parts of the map see it.
class IMapRegionPOI : public virtual Object {
public:
    virtual const MapPOIInfo& Info() const = 0;
    virtual POICategory Category() const = 0;
    /// Whether the player stands near enough to use it.
    virtual bool IsInteractable() const = 0;
    virtual bool AreRewardsAvailable() const = 0;
    /// Null once its scene object is gone.
    virtual Ref<Engine::Transform> Transform() const = 0;
    virtual Corvane::SharedProtos::Deployable::DeployableVisualEffectType DeployableEffectType() const = 0;
};

} // namespace Tavro
