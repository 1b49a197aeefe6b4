#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "map/regions/geodes/MapRegionGeode.h"
#include "map/regions/geodes/MapRegionGeodesManager.h"

namespace Tavro {

/// Geodes on inactive objects, which load no model: the spawner's bookkeeping is what is watched.
struct InertGeodes final : MapRegionGeodeFactory {
    static void Describe(TypeBuilder<InertGeodes>& type) { type.NoMembers(); }
    Ref<MapRegionGeode> Create(MapGeodeData data, Vector3) override
    {
        const Ref<SceneObject> object = SceneObject::Create("Geode");
        object->SetActive(false);
        const Ref<MapRegionGeode> geode = object->AddComponent<MapRegionGeode>();
        geode->SetGeodeData(std::move(data));
        made.push_back(geode);
        return geode;
    }

    std::vector<Ref<MapRegionGeode>> made;
};

} // namespace Tavro
