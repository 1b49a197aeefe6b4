/*
 * Declares a view made mostly of references that reflection fills in, so they are not usable
 * before that has happened. SetStats fans out to the health, energy and ultimate setters, which
 * are public and can also be called on their own.
 */
#pragma once

#include "combat/api/core/CombatSessionCharacter.h"
#include "foundation/tarrow/scene/AnimatorHandles.h"
#include "ui/kit/UIView.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class ProgressBarUIView;
class SegmentedProgressBarUIView;

/// One side's numbers in the fight's overlay: health with the coming corrode damage, energy, ultimate charge, name.
class CombatantStatsView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<CombatantStatsView>& type);

    void Initialize(const CombatSessionCharacter& character);
    void SetStats(const CombatSessionCharacter& character, bool shouldAnimate);
    // Takes the whole character and not just its stats, because the corrode preview also needs the
    // status effects.
    void SetHealthAmount(const CombatSessionCharacter& character, bool shouldAnimate);
    void SetEnergyAmount(int32_t energyAmount);
    void SetUltimateAbilityStats(const CombatCharacterStats& stats);

    RectTransform& HealthRect() const;
    RectTransform& EnergyRect() const;

private:
    Ref<ProgressBarUIView> m_healthBar;
    Ref<ProgressBarUIView> m_corrodePreviewBar;
    // When false, pending corrode is not taken off the health bar.
    bool m_showCorrodePreview = true;
    Ref<RectTransform> m_energyRectTransform;
    Ref<Nerin::UITextView> m_energyText;
    Ref<Nerin::UITextView> m_nameTextView;
    Ref<Animator> m_animator;
    Tarrow::AnimatorTriggerHandle m_energyIncreasedTrigger = "OnEnergyIncreased";
    Tarrow::AnimatorTriggerHandle m_energyDecreasedTrigger = "OnEnergyDecreased";
    Ref<SegmentedProgressBarUIView> m_ultimateProgressBar;
    // The energy last written to the text; the next amount is compared with it to choose a
    // trigger.
    int32_t m_displayedEnergyValue = 0;
};

} // namespace Tavro
