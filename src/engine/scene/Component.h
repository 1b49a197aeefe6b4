#pragma once

#include "engine/object/Callback.h"
#include "engine/routine/Routine.h"

#include <string>

namespace Engine {

class SceneObject;
class Transform;

namespace Detail {
class Lifecycle;
}

/// A behaviour of a scene object, which owns it. The engine calls the hooks below; what one throws is logged.
/// Include "engine/scene/SceneObject.h" to use the look-ups.
class Component : public virtual Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    ~Component() override;

    /// Not yet in the constructor.
    SceneObject& GetSceneObject() const { return *m_object; }
    Transform& GetTransform() const;
    const std::string& ObjectName() const;

    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const;

    /// Of the components that wake together, lower orders wake first. The default is 0.
    int WakeOrder() const { return m_wakeOrder; }
    void SetWakeOrder(int order) { m_wakeOrder = order; }

    /// Runs the routine now, up to its first wait. It ends when this component is destroyed or its object is
    /// deactivated. On an inactive object it does not start, and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // clang-format off
    template <class T> Ref<T> GetComponent() const;
    template <class T> Ref<T> GetComponentInParent(bool includeInactive = false) const;
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    // clang-format on

protected:
    /// Once, when the object first is active, after injection; also if this component is disabled.
    virtual void OnAwake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it woke. References to what is destroyed with it are still good.
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    /// Its object, or one above it, has a new parent. These two reach only components that woke.
    virtual void OnParentChanged() {}
    /// A direct child came, went or moved.
    virtual void OnChildrenChanged() {}

private:
    friend class Detail::Lifecycle;
    friend class SceneObject;

    enum Step : uint8_t { FIXED_UPDATE = 1, UPDATE = 2, LATE_UPDATE = 4 };

    // Override these freely. They are private so that no override calls them: each takes a component that
    // has no such step off that step's list, after which it costs nothing.
    virtual void OnFixedUpdate() { m_unusedSteps |= FIXED_UPDATE; }
    virtual void OnUpdate() { m_unusedSteps |= UPDATE; }
    virtual void OnLateUpdate() { m_unusedSteps |= LATE_UPDATE; }

    SceneObject* m_object = nullptr;
    Detail::Fiber::Group m_routines;
    int m_wakeOrder = 0;
    uint8_t m_unusedSteps = 0;
    uint8_t m_listedSteps = 0;
    bool m_isEnabled = true;
    bool m_hasWoken = false;
    bool m_isLive = false; ///< Between OnEnable and OnDisable.
    bool m_hasStarted = false;
    bool m_isBeingDestroyed = false;
};

} // namespace Engine
