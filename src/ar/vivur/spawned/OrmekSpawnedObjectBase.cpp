/*
 * Supplies the default removal of a spawned object, which takes its whole scene object, not just
 * this component.
 */
#include "ar/vivur/spawned/OrmekSpawnedObjectBase.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void OrmekSpawnedObjectBase::Describe(TypeBuilder<OrmekSpawnedObjectBase>& type)
{
    type.NoMembers();
}

void OrmekSpawnedObjectBase::Despawn()
{
    Destroy(GetSceneObject());
}

} // namespace Tavro
