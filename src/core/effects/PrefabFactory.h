/*
 * Makes copies of a prefab through the injected container, which places them as it creates them.
 * The container must have been injected before the first Create, as both overloads use it
 * unchecked.
 */
#pragma once

#include "di/Container.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

/// Copies templates, and has them injected by its own container.
class PrefabFactory final : public virtual Object {
public:
    static void Describe(TypeBuilder<PrefabFactory>& type);

    template <class T>
    Ref<T> Create(const Ref<T>& prefab, const Ref<Transform>& parent = nullptr) const
    {
        // Sets the parent alone, leaving position and rotation at the defaults of Placement.
        return m_container->Instantiate(prefab, Placement{.parent = parent});
    }

    template <class T>
    Ref<T> Create(const Ref<T>& prefab, Vector3 position, Quaternion rotation, const Ref<Transform>& parent) const
    {
        return m_container->Instantiate(prefab,
                                        Placement{.parent = parent, .position = position, .rotation = rotation});
    }

private:
    Ref<Container> m_container;
};

} // namespace Tavro
