/*
 * Registers four scene parents with the reflection builder, none marked Optional, so that one
 * reference to this component reaches all of them.
 */
#include "map/scene/MapParentObjects.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void MapParentObjects::Describe(TypeBuilder<MapParentObjects>& type)
{
    type.Field<&MapParentObjects::MapEnemiesParentObject>()
        .Field<&MapParentObjects::POIObjectsParent>()
        .Field<&MapParentObjects::GeodeObjectsParent>()
        .Field<&MapParentObjects::PatrollableCharacterObjectsParent>();
}

} // namespace Tavro
