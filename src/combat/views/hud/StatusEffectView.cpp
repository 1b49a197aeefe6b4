/*
 * Makes status-effect icons from a prefab and keeps their texts, animation triggers and help up to
 * date. The factory applies the archive's look, sets the type and then refreshes the help, which
 * finds its topic by that type. Changes of the amount or the turns refresh the help again.
 * Deactivation only fires a trigger and clears a flag; the scene object lives on until
 * OnDeactivated destroys it.
 */
#include "combat/views/hud/StatusEffectView.h"

#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "ui/kit/UITextView.h"
#include "widgets/help/HelpModal.h"

namespace Tavro {

namespace {

/// The help's topic for each kind, as a gain and as a loss.
struct InfoTypes {
    CombatStatusEffectType type;
    InfoModalType gain;
    InfoModalType loss;
};

// A kind that names one topic twice shows it whatever the amount's sign. A kind without a row gets
// no help at all.
constexpr InfoTypes INFO_TYPES[] = {
    {CombatStatusEffectType::Armor, InfoModalType::ArmorUpStatus, InfoModalType::ArmorDownStatus},
    {CombatStatusEffectType::PermanentArmor, InfoModalType::PermanentArmorStatus, InfoModalType::PermanentArmorStatus},
    {CombatStatusEffectType::Corrode, InfoModalType::CorrodeStatus, InfoModalType::CorrodeStatus},
    {CombatStatusEffectType::EnergyUp, InfoModalType::EnergyUpStatus, InfoModalType::EnergyDownStatus},
    {CombatStatusEffectType::DefenseUp, InfoModalType::DefenseUpStatus, InfoModalType::DefenseDownStatus},
    {CombatStatusEffectType::DamageUp, InfoModalType::DamageUpStatus, InfoModalType::DamageDownStatus},
    {CombatStatusEffectType::AutoRevive, InfoModalType::AutoReviveStatus, InfoModalType::AutoReviveStatus},
};

} // namespace

void CombatStatusEffectViewInfo::Describe(TypeBuilder<CombatStatusEffectViewInfo>& type)
{
    using Self = CombatStatusEffectViewInfo;
    type.Field<&Self::EffectIcon>(Optional).Field<&Self::BackgroundColor>().Field<&Self::TurnCounterColor>();
}

// clang-format off
void CombatStatusEffectIconAssetArchive::Describe(TypeBuilder<CombatStatusEffectIconAssetArchive>& type) { type.NoMembers(); }
void CombatStatusEffectAssetArchive::Describe(TypeBuilder<CombatStatusEffectAssetArchive>& type) { type.NoMembers(); }
// clang-format on

void StatusEffectView::FactoryImpl::Describe(TypeBuilder<FactoryImpl>& type)
{
    type.Inject(&FactoryImpl::m_prefab)
        .Inject(&FactoryImpl::m_statusEffectIconArchive, Optional)
        .Inject(&FactoryImpl::m_container);
}

Ref<StatusEffectView> StatusEffectView::FactoryImpl::Create(CombatStatusEffectType type, Ref<Transform> parent)
{
    const Ref<StatusEffectView> view = m_container->Instantiate(m_prefab, parent);
    // The prefab keeps its own look when there is no archive or the archive has no entry for this
    // type.
    if (m_statusEffectIconArchive) {
        if (const Ref<CombatStatusEffectViewInfo> info = m_statusEffectIconArchive->Get(type)) {
            view->SetIcon(info->EffectIcon);
            view->SetBackgroundColor(info->BackgroundColor);
        }
    }
    // The type must be set before the refresh. It starts as None, which has no row in INFO_TYPES,
    // and the refresh would then hide the help.
    view->Type = type;
    view->UpdateInfoModal();
    return view;
}

void StatusEffectView::AnimatorParameters::Describe(TypeBuilder<AnimatorParameters>& type)
{
    type.Field<&AnimatorParameters::ActivateTrigger>()
        .Field<&AnimatorParameters::DeactivateTrigger>()
        .Field<&AnimatorParameters::ValueIncreasedTrigger>()
        .Field<&AnimatorParameters::ValueDecreasedTrigger>()
        .Field<&AnimatorParameters::EffectAppliedTrigger>();
}

void StatusEffectView::Describe(TypeBuilder<StatusEffectView>& type)
{
    using Self = StatusEffectView;
    type.Field<&Self::m_image>()
        .Field<&Self::m_backgroundImage>(Optional)
        .Field<&Self::m_amountText>(Optional)
        .Field<&Self::m_turnCounterText>()
        .Field<&Self::m_animator>(Optional)
        .Field<&Self::m_animatorParameters>()
        .Field<&Self::m_helpModal>(Optional)
        .Field<&Self::m_helpModalTurnSingularFormat>()
        .Field<&Self::m_helpModalTurnPluralFormat>()
        .Field<&Self::m_helpModalModifierFormat>()
        .Method<&Self::OnDeactivated>();
}

void StatusEffectView::SetIcon(Ref<Sprite> icon)
{
    m_image->SetOverrideSprite(std::move(icon));
}

void StatusEffectView::SetBackgroundColor(Color color)
{
    if (m_backgroundImage)
        m_backgroundImage->SetColor(color);
}

void StatusEffectView::SetAmount(int32_t amount)
{
    // m_amount starts empty, so even a first amount of 0 counts as a change and clears whatever
    // text the prefab carries. Repeating an amount leaves the text alone.
    if (m_amountText && m_amount != amount) {
        m_amountText->SetText(amount == 0 ? std::string() : std::to_string(amount));
        m_amount = amount;
    }
    UpdateInfoModal();
}

void StatusEffectView::SetRemainingTurns(std::optional<int32_t> turns)
{
    // No turns and 0 turns are the same for the help, which then leaves them out, but the counter
    // differs: it is empty for the first and shows "0" for the second.
    m_statusDuration = turns.value_or(0);
    m_turnCounterText->SetText(turns ? std::to_string(*turns) : std::string());
    UpdateInfoModal();
}

void StatusEffectView::Activate()
{
    Fire(m_animatorParameters.ActivateTrigger);
    m_isActive = true;
}

// The flag drops at once, not when the animation ends, so IsActive can be false while the icon is
// still on screen.
void StatusEffectView::Deactivate()
{
    Fire(m_animatorParameters.DeactivateTrigger);
    m_isActive = false;
}

void StatusEffectView::OnEffectApplied()
{
    Fire(m_animatorParameters.EffectAppliedTrigger);
}

void StatusEffectView::OnValueIncreased()
{
    Fire(m_animatorParameters.ValueIncreasedTrigger);
}

void StatusEffectView::OnValueDecreased()
{
    Fire(m_animatorParameters.ValueDecreasedTrigger);
}

// Describe registers this as a method, so that it can be called by name. It destroys the whole
// scene object, not just this component, so the view must not be used afterwards.
void StatusEffectView::OnDeactivated()
{
    Destroy(GetSceneObject());
}

void StatusEffectView::Fire(const Tarrow::AnimatorTriggerHandle& trigger)
{
    if (m_animator)
        SetTrigger(*m_animator, trigger);
}

void StatusEffectView::UpdateInfoModal()
{
    if (!m_helpModal)
        return;
    const auto found = std::ranges::find(INFO_TYPES, Type, &InfoTypes::type);
    if (found == std::end(INFO_TYPES)) {
        // Nothing in this class switches the help on again, so a refresh with an unlisted type
        // hides it even if the type changes later.
        m_helpModal->GetSceneObject().SetActive(false);
        return;
    }
    // Only an amount above 0 is a gain; 0, a negative amount and one not yet set all take the loss
    // topic. DamageUp with -2 gives DamageDownStatus.
    m_helpModal->SetModalType(m_amount.value_or(0) > 0 ? found->gain : found->loss);
    // Each part brings its own leading space. An amount of -25 with 1 turn left gives the modifier
    // format with "25", as the topic already tells the direction, then the singular format with
    // "1".
    std::string addendum;
    if (m_amount.value_or(0) != 0)
        addendum += " " + Localized(m_helpModalModifierFormat, {std::to_string(std::abs(*m_amount))});
    if (m_statusDuration > 0) {
        const std::string& format = m_statusDuration == 1 ? m_helpModalTurnSingularFormat : m_helpModalTurnPluralFormat;
        addendum += " " + Localized(format, {std::to_string(m_statusDuration)});
    }
    // Set even when empty, so that an earlier addendum doesn't stay.
    m_helpModal->SetAddendum(std::move(addendum));
}

} // namespace Tavro
