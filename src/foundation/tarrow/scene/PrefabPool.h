#pragma once

#include "engine/scene/Transform.h"

#include <deque>
#include <unordered_map>

namespace Tarrow {

class IPoolable : public virtual Object {
public:
    /// Each time it is handed out, once it is placed and active.
    virtual void OnPoolInstantiate() = 0;
    /// Each time it is handed back, while it is still in place.
    virtual void OnPoolDestroy() = 0;
};

template <class T>
concept Poolable = std::derived_from<T, Component> && std::derived_from<T, IPoolable>;

/// Keeps copies of templates for reuse, parked inactive under one parent. The longest parked goes out first.
class PrefabPool : public virtual Object {
public:
    explicit PrefabPool(Ref<Transform> pooledObjectsParent)
        : m_pooledObjectsParent(std::move(pooledObjectsParent))
    {
    }

    /// How many copies the pool has ever made.
    int ObjectCount() const { return m_objectCount; }

    void PreloadObjects(const Ref<Component>& original, int count);

    /// The pose is in world space.
    template <Poolable T>
    Ref<T> Instantiate(const Ref<T>& original, Vector3 position, Quaternion rotation, const Ref<Transform>& parent = {})
    {
        return HandOut(original, position, rotation, parent).template As<T>();
    }

    /// Takes the template's world pose, or its local pose relative to the parent.
    template <Poolable T>
    Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent = {}, bool instantiateInWorldSpace = true)
    {
        return HandOut(original, parent, instantiateInWorldSpace).template As<T>();
    }

    /// Hands back a copy that is out. Throws for one that this pool never handed out.
    template <Poolable T>
    void Destroy(const Ref<T>& instance)
    {
        HandBack(instance);
    }

private:
    Ref<Component> HandOut(const Ref<Component>& original, Vector3 position, Quaternion rotation,
                           const Ref<Transform>& parent);
    Ref<Component> HandOut(const Ref<Component>& original, const Ref<Transform>& parent, bool inWorldSpace);
    void HandBack(const Ref<Component>& instance);
    Ref<Component> TakeIdleCopy(const Ref<Component>& original);

    int m_objectCount = 0;
    std::unordered_map<Ref<Component>, std::deque<Ref<Component>>> m_objectPool; ///< Idle copies by template.
    std::unordered_map<Ref<Component>, Ref<Component>> m_poolTypeLookup;         ///< Templates by copy.
    Ref<Transform> m_pooledObjectsParent;
};

} // namespace Tarrow
