/*
 * Turns a spawn location into a position, a rotation and a parent, and has PrefabFactory make the
 * injected copy. Both overloads end in the second, so the choice of parent is made in one place.
 */
#include "core/effects/EffectFactory.h"

#include "core/effects/PrefabFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "foundation/tarrow/effects/Effect.h"

namespace Tavro {

using Tarrow::Effect;

void EffectFactory::Describe(TypeBuilder<EffectFactory>& type)
{
    // The prefab factory is required, while the common parent may be absent from a scene.
    type.Inject(&EffectFactory::m_prefabFactory)
        .Inject(&EffectFactory::m_globalEffectParentTransform, InjectId{GlobalEffectParentID}, Optional);
}

Ref<Effect> EffectFactory::Create(const Ref<Effect>& prefab, const SpawnLocation& location) const
{
    return Create(prefab, location.GetSpawnPosition(), location.GetSpawnRotation(), location.Parent);
}

Ref<Effect> EffectFactory::Create(const Ref<Effect>& prefab, Vector3 position, Quaternion rotation,
                                  const Ref<Transform>& parent) const
{
    // A given parent wins over the common one. If both are empty, an empty parent is passed on.
    return m_prefabFactory->Create(prefab, position, rotation, parent ? parent : m_globalEffectParentTransform);
}

} // namespace Tavro
