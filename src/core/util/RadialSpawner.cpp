/*
 * Walks the slots of a level ring around the object once at start, and places the template on
 * those that a random draw picks.
 */
#include "core/util/RadialSpawner.h"

#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void RadialSpawner::Describe(TypeBuilder<RadialSpawner>& type)
{
    type.Field<&RadialSpawner::prefab>().Field<&RadialSpawner::numberOfObjects>().Field<&RadialSpawner::radius>();
}

void RadialSpawner::OnStart()
{
    for (int i = 0; i < numberOfObjects; ++i) {
        // One draw in three keeps the slot, so the number of copies varies.
        if (SharedRandom().Range(0, 3) != 1)
            continue;
        // With 10 objects, slot 5 gets the angle pi: its offset is -radius along x, and it is
        // turned by -180 degrees.
        const float angle = static_cast<float>(i) * 2 * Math::PI / static_cast<float>(numberOfObjects);
        const Vector3 offset{std::cos(angle) * radius, 0, std::sin(angle) * radius};
        Instantiate(prefab, {.position = GetTransform().Position() + offset,
                             .rotation = Quaternion::Euler(0, -angle * Math::RAD_TO_DEG, 0)});
    }
}

} // namespace Tavro
