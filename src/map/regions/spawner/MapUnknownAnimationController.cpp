/*
 * Shows, animates and hides the placeholder marker. SetEnabled switches the whole scene object and
 * SetRendererActive only its mesh, so the animator can keep running unseen.
 */
#include "map/regions/spawner/MapUnknownAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Renderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void MapUnknownAnimationController::Describe(TypeBuilder<MapUnknownAnimationController>& type)
{
    type.Field<&MapUnknownAnimationController::m_animator>(Optional)
        .Field<&MapUnknownAnimationController::m_enableAnimationParameterName>()
        .Field<&MapUnknownAnimationController::m_inRangeParameterName>()
        .Field<&MapUnknownAnimationController::m_meshRenderer>(Optional)
        .Method<&MapUnknownAnimationController::OnDespawnComplete>();
}

void MapUnknownAnimationController::SetEnabled(bool isEnabled)
{
    GetSceneObject().SetActive(isEnabled);
}

void MapUnknownAnimationController::EnableAnimation(bool enable, bool inRange)
{
    // Flags are dropped, not queued, while the animator is off or its object inactive, so the
    // marker has to be activated before this call.
    if (!m_animator || !m_animator->IsEnabled() || !m_animator->GetSceneObject().IsActiveInHierarchy())
        return;
    m_animator->SetBool(AnimatorName(m_inRangeParameterName), inRange);
    m_animator->SetBool(AnimatorName(m_enableAnimationParameterName), enable);
}

void MapUnknownAnimationController::SetRendererActive(bool isEnabled)
{
    if (m_meshRenderer)
        m_meshRenderer->SetEnabled(isEnabled);
}

void MapUnknownAnimationController::OnDespawnComplete()
{
    // Handlers run while the marker is still active; the next line then deactivates it, even if a
    // handler has just enabled it.
    OnDespawnCompleteHandler();
    GetSceneObject().SetActive(false);
}

} // namespace Tavro
