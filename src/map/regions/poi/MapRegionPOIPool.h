#pragma once

#include "di/Container.h"
#include "di/Lifecycle.h"
#include "engine/scene/SceneObject.h"
#include "map/api/regions/spawn/IMapRegionPOIManager.h"
#include "map/api/space/IMapManager.h"
#include "map/api/space/MapInjectID.h"

#include <vector>

namespace Tavro {

/// Points of interest of one kind, made inactive from a template, taken for a region and given back. It starts with
/// its initial number made and put away.
template <class TPOI>
class MapRegionPOIPool final : public IInitializable {
public:
    static void Describe(TypeBuilder<MapRegionPOIPool>& type)
    {
        type.Inject(&MapRegionPOIPool::m_container)
            .Inject(&MapRegionPOIPool::m_prefab)
            .Inject(&MapRegionPOIPool::m_parent, Optional)
            .Inject(&MapRegionPOIPool::m_mapManager)
            .Inject(&MapRegionPOIPool::m_initialSize, InjectId{MapInjectIds::PoolInitialSize}, Optional);
    }

    MapRegionPOIPool() { RegisterType<MapRegionPOIPool>(); }

    void Initialize() override
    {
        for (int32_t i = 0; i < m_initialSize; ++i)
            m_inactive.push_back(Make());
    }

    /// Placed at the point, told its region, and initialised with the info.
    Ref<TPOI> Spawn(const MapPOIInfo& info)
    {
        Ref<TPOI> poi;
        while (!poi && !m_inactive.empty()) {
            poi = m_inactive.back();
            m_inactive.pop_back();
        }
        if (!poi)
            poi = Make();
        poi->GetTransform().SetPosition(m_mapManager->GeoToWorldPosition(info.Coordinates));
        poi->GetSceneObject().SetActive(true);
        poi->OnSpawned(info.RegionID);
        poi->Initialize(info);
        return poi;
    }

    /// Reset first, then put away.
    void Despawn(TPOI& poi)
    {
        poi.OnDespawned();
        poi.GetSceneObject().SetActive(false);
        m_inactive.emplace_back(&poi);
    }

    /// Destroys the ones put away.
    void Clear()
    {
        for (const Ref<TPOI>& poi : m_inactive) {
            if (poi)
                Destroy(Ref<Object>(&poi->GetSceneObject()));
        }
        m_inactive.clear();
    }

    size_t InactiveCount() const { return m_inactive.size(); }

private:
    Ref<TPOI> Make()
    {
        const Ref<TPOI> poi = m_container->Instantiate(m_prefab, m_parent);
        poi->GetSceneObject().SetActive(false);
        return poi;
    }

    Ref<Container> m_container;
    Ref<TPOI> m_prefab;
    Ref<Engine::Transform> m_parent;
    Ref<IMapManager> m_mapManager;
    int32_t m_initialSize = 0;
    std::vector<Ref<TPOI>> m_inactive;
};

} // namespace Tavro
