/*
 * Tells handlers where the player's camera is and turns that into an occupied state with a change
 * event. The occupancy handler joins one process-wide list when it awakes and leaves it when
 * destroyed; the controller's update walks that list and passes on the camera's transform. The
 * handler throttles itself with its own timer, measures the distance and raises its event only
 * when the state flips.
 */
#include "ar/proximity/ARProximityController.h"

#include "ar/vivur/CombinerSceneCamera.h"
#include "engine/base/ProcessWide.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <vector>

namespace Tavro {

namespace {

/// Made at the first registration.
ProcessWide<std::unique_ptr<std::vector<Ref<IARProximityHandler>>>> s_handlers;

} // namespace

void ARProximityController::Describe(TypeBuilder<ARProximityController>& type)
{
    type.Inject(&ARProximityController::m_combinerSceneCamera);
}

void ARProximityController::RegisterHandler(IARProximityHandler& handler)
{
    if (!*s_handlers)
        *s_handlers = std::make_unique<std::vector<Ref<IARProximityHandler>>>();
    (*s_handlers)->emplace_back(&handler);
}

void ARProximityController::UnregisterHandler(IARProximityHandler& handler)
{
    // Erases all entries equal to this handler, so one call undoes repeated registrations.
    if (*s_handlers)
        std::erase((**s_handlers), Ref<IARProximityHandler>(&handler));
}

void ARProximityController::OnUpdate()
{
    if (!*s_handlers || !m_combinerSceneCamera || !m_combinerSceneCamera->Camera())
        return;
    const Transform& pose = m_combinerSceneCamera->Camera()->GetTransform();
    for (const Ref<IARProximityHandler>& handler : **s_handlers) {
        if (handler)
            handler->UpdateHandler(pose);
    }
}

void ARProximityOccupiedHandler::Describe(TypeBuilder<ARProximityOccupiedHandler>& type)
{
    using Self = ARProximityOccupiedHandler;
    type.Field<&Self::m_occupiedDistance>().Field<&Self::m_updateIntervalSeconds>(Optional);
}

void ARProximityOccupiedHandler::OnAwake()
{
    ARProximityController::RegisterHandler(*this);
    m_updateTimerStartedAt = Time::UnscaledNow();
}

void ARProximityOccupiedHandler::UpdateHandler(const Transform& localTransform)
{
    // With the default interval of 0 the elapsed time is never below it, so each call measures.
    if (Time::UnscaledNow() - m_updateTimerStartedAt < m_updateIntervalSeconds)
        return;
    const Vector3 player = localTransform.Position();
    const Vector3 own = GetTransform().Position();
    // Height is left out: offsets of 3 in x and 4 in z give 5, whatever y is.
    const float distance = Vector2{player.x - own.x, player.z - own.z}.Length();
    const bool isOccupied = distance <= m_occupiedDistance;
    if (isOccupied != m_isOccupied) {
        // Stored before the event is raised, so a listener that asks IsOccupied gets the new
        // state. A value set through SetOccupied raises nothing itself, but the next measurement
        // compares against it.
        m_isOccupied = isOccupied;
        m_onOccupiedStateChanged(isOccupied);
    }
    m_updateTimerStartedAt = Time::UnscaledNow();
}

} // namespace Tavro
