/*
 * Draws the ammo count as the fill and colour of an image and plays a short popup when the count
 * rises. New counts all pass through SetAmmoCount, which starts the animation; OnUpdate advances
 * it, and StepAnimation draws each step and ends it.
 */
#include "ar/vivur/aiming/AmmoGuageController.h"

#include "ar/vivur/VivurCombatSignals.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/Image.h"
#include "ui/kit/UITextView.h"

#include <algorithm>
#include <fmt/format.h>

namespace Tavro {

void AmmoGuageController::Describe(TypeBuilder<AmmoGuageController>& type)
{
    using Self = AmmoGuageController;
    type.Field<&Self::m_fillImage>(Optional)
        .Field<&Self::m_currentAmmoCount>(Optional)
        .Field<&Self::m_maxAmmoCount>(Optional)
        .Field<&Self::m_ammoColorGradient>(Optional)
        .Field<&Self::m_duration>(Optional)
        .Field<&Self::m_ammoAddedGlow>(Optional)
        .Field<&Self::m_ammoAddedGlowColor>(Optional)
        .Field<&Self::m_popcornText>(Optional)
        .Field<&Self::m_popcornMotion>(Optional)
        .Field<&Self::m_popcornTranslation>(Optional);
}

void AmmoGuageController::OnStart()
{
    SetAmmoCount(m_currentAmmoCount);
    // Has to be read before ResetView, which moves the text to m_oldPosition.
    if (m_popcornText)
        m_oldPosition = m_popcornText->GetRectTransform().AnchoredPosition();
    ResetView();
}

void AmmoGuageController::OnDisable()
{
    // The count is kept, but a popup cut off here does not resume when the gauge is enabled again.
    m_activeAddAmmoAnimation = false;
    ResetView();
}

void AmmoGuageController::SetAmmoCount(int32_t value)
{
    // While a popup runs, the old count stays, so refills add up: going from 3 to 5 shows +2, and
    // reaching 7 before it ends shows +4, without restarting the clock.
    if (!m_activeAddAmmoAnimation)
        m_oldAmmoCount = m_currentAmmoCount;
    // The inner max keeps the upper bound from falling below 0, as std::clamp needs its bounds in
    // order.
    m_currentAmmoCount = std::clamp(value, 0, std::max(m_maxAmmoCount, 0));
    if (m_fillImage) {
        const float fill =
            m_maxAmmoCount > 0 ? static_cast<float>(m_currentAmmoCount) / static_cast<float>(m_maxAmmoCount) : 0;
        m_fillImage->SetFillAmount(fill);
        m_fillImage->SetColor(m_ammoColorGradient.Evaluate(fill));
    }
    if (m_oldAmmoCount >= m_currentAmmoCount)
        return;
    if (m_popcornText)
        m_popcornText->SetText(fmt::format("+{}", m_currentAmmoCount - m_oldAmmoCount));
    if (!m_activeAddAmmoAnimation) {
        m_activeAddAmmoAnimation = true;
        m_elapsed = 0;
        StepAnimation();
    }
}

void AmmoGuageController::OnUpdate()
{
    if (!m_activeAddAmmoAnimation)
        return;
    m_elapsed += Engine::Time::DeltaTime();
    StepAnimation();
}

void AmmoGuageController::StepAnimation()
{
    // Tested before the division below, so a duration of zero or less ends the popup at once.
    if (m_elapsed >= m_duration) {
        m_activeAddAmmoAnimation = false;
        ResetView();
        return;
    }
    const float t = m_elapsed / m_duration;
    const float a = m_popcornMotion.Evaluate(t);
    if (m_popcornText) {
        // One curve value drives both height and opacity: at 0.5 the text is half way along its
        // path and half opaque. Only the movement is clamped.
        m_popcornText->GetRectTransform().SetAnchoredPosition(m_oldPosition
                                                              + m_popcornTranslation * std::clamp(a, 0.f, 1.f));
        Color color = m_popcornText->GetColor();
        color.a = a;
        m_popcornText->SetColor(color);
    }
    if (m_ammoAddedGlow)
        m_ammoAddedGlow->SetColor(m_ammoAddedGlowColor.Evaluate(t));
}

void AmmoGuageController::ResetView()
{
    if (m_popcornText) {
        m_popcornText->GetRectTransform().SetAnchoredPosition(m_oldPosition);
        Color color = m_popcornText->GetColor();
        color.a = 0;
        m_popcornText->SetColor(color);
    }
    if (m_ammoAddedGlow)
        m_ammoAddedGlow->SetColor(m_ammoAddedGlowColor.Evaluate(0));
}

void AmmoGuageController::OnSignalFired(const VivurCombatSessionDidUpdateSharedStateSignal& signal)
{
    SetAmmoCount(signal.SharedState.AmmoCount);
}

} // namespace Tavro
