/*
 * Draws the crosshair and its charge meter, tells the aiming code where the crosshair points, and
 * lights a turret's charge ticks. ReticleController takes a screen or world point, and
 * ReticleManager passes the screen point on only while a reticle is set and visible. What is read
 * back is the stored point, not the position of the drawn element.
 */
#include "ar/vivur/aiming/ReticleController.h"

#include "ar/vivur/CombinerSceneCamera.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/Image.h"

#include <algorithm>
#include <limits>

namespace Tavro {

void ReticleController::Describe(TypeBuilder<ReticleController>& type)
{
    using Self = ReticleController;
    type.Field<&Self::m_crosshair>()
        .Field<&Self::m_chargeMeter>(Optional)
        .Field<&Self::m_chargeMeterColor>(Optional)
        .Field<&Self::m_rectTransform>(Optional)
        .Inject(&Self::m_playerCamera, Optional);
}

void ReticleController::OnStart()
{
    if (!m_rectTransform)
        m_rectTransform = GetComponent<Engine::RectTransform>();
    SetReticlePosition();
}

void ReticleController::SetReticleIsVisible(bool visible)
{
    m_isVisible = visible;
    m_crosshair->SetAlpha(visible ? 1.f : 0.f);
}

void ReticleController::SetReticleScreenPosition(Vector2 screenPosition)
{
    // Stored before the early return, so ScreenPosition is right even when there is no element to
    // move.
    m_screenPosition = screenPosition;
    if (!m_rectTransform)
        return;
    const Ref<Engine::RectTransform> parent = m_rectTransform->Parent();
    const std::optional<Vector2> local = parent ? parent->ScreenToLocal(screenPosition) : std::nullopt;
    constexpr float away = -std::numeric_limits<float>::infinity();
    m_rectTransform->SetAnchoredPosition(local ? *local : Vector2(away, away));
}

void ReticleController::SetReticlePosition(Vector3 worldPosition)
{
    const Ref<Engine::Camera> camera = m_playerCamera ? m_playerCamera->Camera() : nullptr;
    if (camera)
        SetReticleScreenPosition(camera->WorldToScreenPoint(worldPosition).XY());
}

void ReticleController::SetReticlePosition()
{
    if (m_rectTransform)
        m_rectTransform->SetAnchoredPosition(Vector2());
}

void ReticleController::UpdateChargeMeter(float currentValue, float maxValue)
{
    if (!m_chargeMeter)
        return;
    // The upper bound is raised to at least 0 because std::clamp needs its low end not above its
    // high end. With a maximum of 4, a value of 3 fills 0.75 and a value of 5 fills 1; a maximum
    // of 0 gives 0.
    const float charge = std::clamp(currentValue, 0.f, std::max(maxValue, 0.f));
    const float share = maxValue > 0 ? charge / maxValue : 0;
    m_chargeMeter->SetFillAmount(share);
    m_chargeMeter->SetColor(m_chargeMeterColor.Evaluate(share));
}

void ReticleManager::Describe(TypeBuilder<ReticleManager>& type)
{
    type.NoMembers();
}

std::optional<Vector2> ReticleManager::ReticleScreenPosition() const
{
    if (!m_reticle || !m_reticle->ReticleIsVisible())
        return std::nullopt;
    return m_reticle->ScreenPosition();
}

void TurretChargeIndicator::Describe(TypeBuilder<TurretChargeIndicator>& type)
{
    type.Field<&TurretChargeIndicator::m_chargeTicks>(Optional);
}

void TurretChargeIndicator::OnAwake()
{
    // Empty entries go first, since SetChargeCount uses each tick unchecked.
    std::erase_if(m_chargeTicks, [](const Ref<SceneObject>& tick) { return !tick; });
    SetChargeCount(0);
}

void TurretChargeIndicator::SetChargeCount(int count)
{
    // The index is compared as an int so that a negative count hides every tick; as unsigned, -1
    // would become huge and show them all. A count of 2 with four ticks shows 0 and 1.
    for (size_t i = 0; i < m_chargeTicks.size(); ++i)
        m_chargeTicks[i]->SetActive(static_cast<int>(i) < count);
}

} // namespace Tavro
