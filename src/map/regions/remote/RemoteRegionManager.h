#pragma once

#include "di/Lifecycle.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "map/api/regions/details/RegionDetails.h"

#include <optional>
#include <string>

namespace Di {
class Container;
}

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Tavro {

class SignalBus;

/// Builds a far region as a small map of its own beside the player's: its own container, bus, map, cell, points of
/// interest, characters and camera, made from the remote region template.
class RemoteRegionFactory final : public virtual Object {
public:
    static void Describe(TypeBuilder<RemoteRegionFactory>& type);

    /// The region's root object, under the authored parent.
    Ref<Engine::SceneObject> Create(const RegionDetails& details);

private:
    Ref<Di::Container> m_container;
    Ref<Engine::Transform> m_regionParentTransform;
    Ref<Engine::SceneObject> m_regionPrefab;
};

/// Shows one far region at a time, as the beacons' details ask, and tells the map when such a view opens and closes.
class RemoteRegionManager final : public virtual Object, public IDisposable {
public:
    static void Describe(TypeBuilder<RemoteRegionManager>& type);

    void StartRemoteView(RegionDetails details);
    void StopRemoteView();
    bool IsViewingRemoteRegion() const { return m_currentViewedRegion.has_value(); }
    const std::optional<RegionDetails>& CurrentViewedRegion() const { return m_currentViewedRegion; }
    /// Empty while no view is open.
    Ref<Engine::SceneObject> RemoteRegionObject(const std::string& regionID) const;

    void Dispose() override;

private:
    void BuildRegion(const RegionDetails& details);

    Ref<RemoteRegionFactory> m_regionFactory;
    Ref<SignalBus> m_signalBus;
    OrderedMap<std::string, Ref<Engine::SceneObject>> m_remoteRegionObjects;
    std::optional<RegionDetails> m_currentViewedRegion;
};

} // namespace Tavro
