#pragma once

#include "engine/scene/Component.h"

namespace Tavro {

/// Names the map's parents of its enemies, points of interest, geodes and patrolling characters, for the map's
/// tutorial, which shows and hides them as a whole.
class MapParentObjects final : public Component {
public:
    static void Describe(TypeBuilder<MapParentObjects>& type);

    Ref<SceneObject> MapEnemiesParentObject;
    Ref<SceneObject> POIObjectsParent;
    Ref<SceneObject> GeodeObjectsParent;
    Ref<SceneObject> PatrollableCharacterObjectsParent;
};

} // namespace Tavro
