/*
 * Hands out copies of template components, reusing a parked one where it can and instantiating
 * otherwise. A copy is either parked, inactive in its template's queue, or out and active where
 * the caller placed it. Each hand-out records which template the copy came from, and HandBack
 * reads that record to choose the queue.
 */
#include "foundation/tarrow/scene/PrefabPool.h"

#include "engine/base/Error.h"
#include "engine/scene/SceneObject.h"

namespace Tarrow {

void PrefabPool::PreloadObjects(const Ref<Component>& original, int count)
{
    for (int i = 0; i < count; ++i) {
        const Ref<Component> copy = Engine::Instantiate(original, m_pooledObjectsParent);
        copy->GetSceneObject().SetActive(false);
        // A preloaded copy gets no callback and no lookup entry until it is first handed out.
        m_objectPool[original].push_back(copy);
        ++m_objectCount;
    }
}

Ref<Component> PrefabPool::HandOut(const Ref<Component>& original, Vector3 position, Quaternion rotation,
                                   const Ref<Transform>& parent)
{
    Ref<Component> copy = TakeIdleCopy(original);
    if (copy) {
        Transform& transform = copy->GetTransform();
        // The pose is meant in world space, so setting it before the parent relies on SetParent
        // keeping the world pose.
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        transform.SetParent(parent);
    } else {
        copy = Engine::Instantiate(original, Placement{.parent = parent, .position = position, .rotation = rotation});
        ++m_objectCount;
    }
    copy->GetSceneObject().SetActive(true);
    copy.As<IPoolable>()->OnPoolInstantiate();
    m_poolTypeLookup[copy] = original;
    return copy;
}

Ref<Component> PrefabPool::HandOut(const Ref<Component>& original, const Ref<Transform>& parent, bool inWorldSpace)
{
    const Transform& pose = original->GetTransform();
    if (inWorldSpace)
        return HandOut(original, pose.Position(), pose.Rotation(), parent);
    // With no parent to be relative to, the local pose is used as the world pose.
    if (!parent)
        return HandOut(original, pose.LocalPosition(), pose.LocalRotation(), parent);
    // Converts the local pose to world space for the other overload: under an unrotated, unscaled
    // parent at (10, 0, 0), a local position of (1, 0, 0) becomes (11, 0, 0).
    return HandOut(original, parent->TransformPoint(pose.LocalPosition()), parent->Rotation() * pose.LocalRotation(),
                   parent);
}

void PrefabPool::HandBack(const Ref<Component>& instance)
{
    if (!m_poolTypeLookup.contains(instance)) {
        throw InvalidOperationError(
            "The given object ({}) cannot be destroyed by this pool, since it was instantiated externally.",
            instance->ObjectName());
    }
    instance.As<IPoolable>()->OnPoolDestroy();
    instance->GetSceneObject().SetActive(false);
    instance->GetTransform().SetParent(m_pooledObjectsParent);
    m_objectPool[m_poolTypeLookup[instance]].push_back(instance);
}

/// Passes over copies that were destroyed while they were parked.
Ref<Component> PrefabPool::TakeIdleCopy(const Ref<Component>& original)
{
    Ref<Component> copy;
    // The pop also runs after the pass that finds a copy, which takes that copy off the queue.
    // With a destroyed copy ahead of a live one, two passes pop both and the live one is returned.
    for (auto& idle = m_objectPool[original]; !copy && !idle.empty(); idle.pop_front())
        copy = idle.front();
    return copy;
}

} // namespace Tarrow
