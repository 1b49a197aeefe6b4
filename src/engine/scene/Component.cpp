/*
 * Passes a component's calls on to its object, to Lifecycle and to its own group of routines,
 * refusing routines on an inactive object.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::GetTransform() const
{
    return m_object->GetTransform();
}

const std::string& Component::ObjectName() const
{
    return m_object->Name();
}

void Component::SetEnabled(bool isEnabled)
{
    m_isEnabled = isEnabled;
    // Before the component wakes the flag is merely stored; its first Reconcile reads it.
    if (m_hasWoken)
        Detail::Lifecycle::Reconcile(*this);
}

bool Component::IsActiveAndEnabled() const
{
    return m_isEnabled && !m_isBeingDestroyed && m_object->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (m_isBeingDestroyed)
        return {};
    if (!m_object->IsActiveInHierarchy()) {
        LogError("A routine of {} cannot start: '{}' is inactive", TypeOf(*this).Name(), m_object->Path());
        return {};
    }
    // Joining m_routines is what lets StopAllRoutines end it later.
    return std::move(routine).Start(&m_routines);
}

void Component::StopAllRoutines()
{
    Detail::Fiber::StopAll(m_routines);
}

} // namespace Engine
