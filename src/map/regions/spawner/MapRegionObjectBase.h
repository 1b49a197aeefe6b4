#pragma once

#include "core/util/StateMachine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "map/api/regions/RegionState.h"
#include "map/api/regions/spawn/IMapRegionObject.h"
#include "map/api/regions/spawner/MapRegionObjectInfo.h"
#include "map/regions/spawner/MapUnknownAnimationController.h"
#include "map/regions/state/RegionStateManager.h"

#include <string>
#include <vector>

namespace Tavro {

/// The base of most objects that a region's spawner puts on the map: a state machine over `TState` that knows its
/// region while spawned and tells the listeners on its scene object when it is spawned and despawned.
template <class TState>
class MapRegionObjectBase : public StateMachine<TState>, public IMapRegionObject {
public:
    static void Describe(TypeBuilder<MapRegionObjectBase>& type)
    {
        type.template Field<&MapRegionObjectBase::m_mapUnknownProxyAnimController>(Optional).Inject(
            &MapRegionObjectBase::m_regionStateManager, Optional);
    }

    MapRegionObjectBase() { RegisterType<MapRegionObjectBase>(); }

    /// Empty while not spawned.
    const std::string& RegionID() const override { return m_regionID; }

    virtual void OnSpawned(const std::string& regionID)
    {
        m_regionID = regionID;
        m_listeners = this->GetSceneObject().template GetComponents<IMapRegionObjectListener>();
        for (const Ref<IMapRegionObjectListener>& listener : m_listeners) {
            if (listener)
                listener->OnSpawned(m_regionID);
        }
    }

    virtual void OnDespawned()
    {
        for (const Ref<IMapRegionObjectListener>& listener : m_listeners) {
            if (listener)
                listener->OnDespawned();
        }
        m_regionID.clear();
        m_listeners.clear();
    }

    /// Whether a ping may show the object's placeholder: in a revealed or claimed region, or one not known yet.
    bool IsRegionStateValidForPinging(const std::string& regionID) const
    {
        if (!m_regionStateManager)
            return false;
        RegionState state = RegionState::None;
        if (!m_regionStateManager->TryGetRegionState(regionID, state))
            return true;
        return state == RegionState::Revealed || state == RegionState::Claimed;
    }

protected:
    /// The placeholder that stands for the object until a ping reveals it.
    Ref<MapUnknownAnimationController> m_mapUnknownProxyAnimController;
    Ref<RegionStateManager> m_regionStateManager;

private:
    std::string m_regionID;
    std::vector<Ref<IMapRegionObjectListener>> m_listeners;
};

} // namespace Tavro
