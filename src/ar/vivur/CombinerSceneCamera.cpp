/*
 * Samples the camera's pose during combat and hands it to the interaction manager at a set
 * interval, using a running clock that OnUpdate keeps.
 */
#include "ar/vivur/CombinerSceneCamera.h"

#include "ar/vivur/CombinerGameStateManager.h"
#include "ar/vivur/CombinerInteractionManager.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void CombinerSceneCamera::Describe(TypeBuilder<CombinerSceneCamera>& type)
{
    using Self = CombinerSceneCamera;
    type.Field<&Self::m_movementSampleTimeSeconds>(Optional)
        .Inject(&Self::m_interactionManager, Optional)
        .Inject(&Self::m_stateManager, Optional);
}

void CombinerSceneCamera::OnAwake()
{
    m_camera = GetComponent<Engine::Camera>();
}

void CombinerSceneCamera::OnStart()
{
    m_currentTime = 0;
}

void CombinerSceneCamera::OnUpdate()
{
    // Both references are injected as optional, so the camera also works in a scene without them.
    // The clock stands still outside combat.
    if (!m_stateManager || !m_interactionManager || m_stateManager->CurrentStateID() != CombinerGameState::InCombat)
        return;
    // One report per interval; a long frame carries its remainder over rather than sending several at once.
    if (m_currentTime > m_movementSampleTimeSeconds) {
        const Transform& pose = GetTransform();
        m_interactionManager->QueuePlayerMovement(pose.Position(), pose.Rotation());
        // With 0.5 s samples, a 1.2 s frame makes the next two frames report once each, leaving
        // 0.7 and then 0.2 plus the frame time added since.
        m_currentTime -= m_movementSampleTimeSeconds;
    }
    m_currentTime += Engine::Time::UnscaledDeltaTime();
}

} // namespace Tavro
