#pragma once

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <vector>

namespace Tavro {

/// Keeps the objects whose colliders are inside its trigger volume, as the subclass maps each collider to one.
template <class T>
class MapRangedObjectTracker : public Component {
public:
    MapRangedObjectTracker() { RegisterType<MapRangedObjectTracker>(); }

    static void Describe(TypeBuilder<MapRangedObjectTracker>& type)
    {
        type.template Field<&MapRangedObjectTracker::m_collider>();
    }

    /// The objects now inside, live ones and those destroyed meanwhile.
    const std::vector<Ref<T>>& TrackedObjectsInRange() const { return m_trackedObjectsInRange; }

    /// What the collider that came or went stands for; none for anything else.
    virtual Ref<T> GetTargetObject(const Ref<Transform>& other) = 0;

    /// What the physics would report.
    void OnTriggerEnter(Collider& other)
    {
        if (const Ref<T> target = GetTargetObject(&other.GetTransform());
            target && std::ranges::find(m_trackedObjectsInRange, target) == m_trackedObjectsInRange.end())
            m_trackedObjectsInRange.push_back(target);
    }

    void OnTriggerExit(Collider& other)
    {
        if (const Ref<T> target = GetTargetObject(&other.GetTransform()))
            std::erase(m_trackedObjectsInRange, target);
    }

protected:
    void OnAwake() override
    {
        m_inside.reserve(16);
        m_overlapping.reserve(16);
        m_trackedObjectsInRange.reserve(16);
    }

    /// Compares what overlaps the volume with the last frame, and reports the difference.
    void OnLateUpdate() override
    {
        if (!m_collider)
            return;
        Physics::Overlapping(*m_collider, m_overlapping);
        for (size_t i = m_inside.size(); i-- > 0;) {
            Collider* before = m_inside[i].Get();
            if (before && std::ranges::find(m_overlapping, before) != m_overlapping.end())
                continue;
            m_inside.erase(m_inside.begin() + static_cast<std::ptrdiff_t>(i));
            if (before)
                OnTriggerExit(*before);
        }
        for (Collider* now : m_overlapping) {
            if (std::ranges::find(m_inside, now, [](const Ref<Collider>& c) { return c.Get(); }) != m_inside.end())
                continue;
            m_inside.emplace_back(now);
            OnTriggerEnter(*now);
        }
    }

private:
    Ref<Collider> m_collider;
    std::vector<Ref<T>> m_trackedObjectsInRange;
    std::vector<Ref<Collider>> m_inside;
    std::vector<Collider*> m_overlapping;
};

/// Keeps the transforms that are inside its volume.
class MapRangedTransformTracker final : public MapRangedObjectTracker<Transform> {
public:
    static void Describe(TypeBuilder<MapRangedTransformTracker>& type) { type.NoMembers(); }

    Ref<Transform> GetTargetObject(const Ref<Transform>& other) override { return other; }
};

/// Names the object that a collider's object stands for, so that a tracker can find it.
template <class T>
class MapLookTarget : public Component {
public:
    MapLookTarget() { RegisterType<MapLookTarget>(); }

    static void Describe(TypeBuilder<MapLookTarget>& type) { type.template Field<&MapLookTarget::m_parent>(); }

    const Ref<T>& Parent() const { return m_parent; }

private:
    Ref<T> m_parent;
};

} // namespace Tavro
