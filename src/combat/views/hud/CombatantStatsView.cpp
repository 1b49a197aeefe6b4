/*
 * Spreads a character's numbers over the health bars, energy text and ultimate bar. Initialize
 * sets everything once without animation and adds the name; later updates come through SetStats or
 * one of the single setters. The only number remembered between calls is the energy shown, which
 * decides whether and how the energy animation plays.
 */
#include "combat/views/hud/CombatantStatsView.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/kit/UITextView.h"
#include "ui/progress/ProgressBarUIView.h"
#include "ui/progress/SegmentedProgressBarUIView.h"

namespace Tavro {

namespace {

/// What the corrode effects will take at the next upkeep, after armour.
int32_t PendingCorrodeDamage(const CombatSessionCharacter& character)
{
    // Amounts are summed before armour is taken off once, not per effect. Corrode of 3 and 4
    // against armour 5 leaves 2; against armour 9 it leaves 0, since a negative result would add
    // health to the bar.
    int32_t corrode = 0;
    for (const CombatStatusEffect& effect : character.StatusEffects) {
        if (effect.Type == CombatStatusEffectType::Corrode)
            corrode += effect.Amount;
    }
    return std::max(0, corrode - character.Stats.Armor);
}

} // namespace

void CombatantStatsView::Describe(TypeBuilder<CombatantStatsView>& type)
{
    using Self = CombatantStatsView;
    type.Field<&Self::m_healthBar>(Optional)
        .Field<&Self::m_corrodePreviewBar>(Optional)
        .Field<&Self::m_showCorrodePreview>()
        .Field<&Self::m_energyRectTransform>()
        .Field<&Self::m_energyText>(Optional)
        .Field<&Self::m_nameTextView>(Optional)
        .Field<&Self::m_animator>(Optional)
        .Field<&Self::m_energyIncreasedTrigger>()
        .Field<&Self::m_energyDecreasedTrigger>()
        .Field<&Self::m_ultimateProgressBar>();
}

void CombatantStatsView::Initialize(const CombatSessionCharacter& character)
{
    SetStats(character, false);
    if (m_nameTextView)
        m_nameTextView->SetText(character.DisplayName);
}

void CombatantStatsView::SetStats(const CombatSessionCharacter& character, bool shouldAnimate)
{
    SetHealthAmount(character, shouldAnimate);
    SetEnergyAmount(character.Stats.Energy);
    SetUltimateAbilityStats(character.Stats);
}

void CombatantStatsView::SetHealthAmount(const CombatSessionCharacter& character, bool shouldAnimate)
{
    // The health bar shows what will be left and the preview bar shows health as it is now, so the
    // difference between them is the coming damage. With health 20 and 2 pending, they show 18 and
    // 20; with 25 pending, the health bar stops at 0. With the preview off, both show 20.
    const int32_t pending = m_showCorrodePreview ? PendingCorrodeDamage(character) : 0;
    const CombatCharacterStats& stats = character.Stats;
    if (m_healthBar)
        m_healthBar->Set(std::max(0, stats.Health - pending), stats.MaxHealth, shouldAnimate);
    if (m_corrodePreviewBar)
        m_corrodePreviewBar->Set(stats.Health, stats.MaxHealth, false);
}

void CombatantStatsView::SetEnergyAmount(int32_t energyAmount)
{
    // An unchanged amount returns early, so stats updates that don't touch energy trigger no
    // animation.
    if (!m_energyText || energyAmount == m_displayedEnergyValue)
        return;
    // The direction comes from comparing with the old amount, so this must run before
    // m_displayedEnergyValue is overwritten: from 3 to 5 fires the increase trigger, from 5 to 3
    // the decrease.
    if (m_animator)
        SetTrigger(*m_animator,
                   energyAmount > m_displayedEnergyValue ? m_energyIncreasedTrigger : m_energyDecreasedTrigger);
    m_displayedEnergyValue = energyAmount;
    m_energyText->SetText(std::to_string(energyAmount));
}

void CombatantStatsView::SetUltimateAbilityStats(const CombatCharacterStats& stats)
{
    // Used without a test, unlike the health bars, because this field is not registered as
    // Optional.
    m_ultimateProgressBar->Set(stats.CurrentUltimateCooldown, stats.MaxUltimateCooldown);
}

RectTransform& CombatantStatsView::HealthRect() const
{
    // Without a health bar, the view's own rectangle stands in, so callers still get a valid
    // reference.
    return m_healthBar ? m_healthBar->GetRectTransform() : GetRectTransform();
}

RectTransform& CombatantStatsView::EnergyRect() const
{
    return *m_energyRectTransform;
}

} // namespace Tavro
