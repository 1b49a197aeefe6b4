#include "ui/halvorn/HalvornCameraController.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/kit/halvorn/HalvornParts.h"

namespace Tavro {

void HalvornCameraController::Describe(TypeBuilder<HalvornCameraController>& type)
{
    using Self = HalvornCameraController;
    type.Field<&Self::m_camera>().Field<&Self::m_animator>(Optional).Field<&Self::m_reparentToHalvornSceneOnStart>();
}

void HalvornCameraController::TriggerAnimation(std::string_view trigger)
{
    if (m_animator)
        m_animator->SetTrigger(trigger);
    else
        LogError("Failed triggering camera animation {}: animator component is missing", trigger);
}

void HalvornCameraController::Reset()
{
    m_camera = GetComponentInChildren<Camera>();
    m_animator = GetComponentInChildren<Animator>();
}

void HalvornCameraController::OnStart()
{
    if (m_reparentToHalvornSceneOnStart)
        StartRoutine(MoveIntoScene());
}

Routine HalvornCameraController::MoveIntoScene()
{
    const Ref<Nerin::HalvornScene> scene = GetComponentInParent<Nerin::HalvornScene>();
    co_await NextFrame();
    if (scene)
        GetTransform().SetParent(scene->GetTransform());
}

} // namespace Tavro
