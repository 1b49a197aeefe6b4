#include "map/regions/spawner/MapUnknownAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void MapUnknownAnimationController::Describe(TypeBuilder<MapUnknownAnimationController>& type)
{
    type.Field<&MapUnknownAnimationController::m_animator>(Optional)
        .Field<&MapUnknownAnimationController::m_enableAnimationParameterName>()
        .Field<&MapUnknownAnimationController::m_inRangeParameterName>()
        .Method<&MapUnknownAnimationController::OnDespawnComplete>();
}

void MapUnknownAnimationController::SetEnabled(bool isEnabled)
{
    GetSceneObject().SetActive(isEnabled);
}

void MapUnknownAnimationController::EnableAnimation(bool enable, bool inRange)
{
    if (!m_animator || !m_animator->IsEnabled() || !m_animator->GetSceneObject().IsActiveInHierarchy())
        return;
    m_animator->SetBool(AnimatorName(m_enableAnimationParameterName), enable);
    m_animator->SetBool(AnimatorName(m_inRangeParameterName), inRange);
}

void MapUnknownAnimationController::OnDespawnComplete()
{
    OnDespawnCompleteHandler();
    GetSceneObject().SetActive(false);
}

} // namespace Tavro
