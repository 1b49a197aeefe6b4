/*
 * Keeps one icon view per status effect id in step with the list it is given. SetStatusEffects
 * first drops views whose effect has left the list, then updates, creates or retires a view for
 * each effect still in it. Corrode icons also react when the session enters the upkeep of this
 * view's side.
 */
#include "combat/views/hud/CombatantStatusEffectsView.h"

#include "engine/reflect/TypeBuilder.h"
#include "protocol/combatv2/CombatV2.h"

namespace Tavro {

using CombatState = Protos::CombatV2::CombatV2Proto_CombatState;

void CombatantStatusEffectsView::Describe(TypeBuilder<CombatantStatusEffectsView>& type)
{
    type.Field<&CombatantStatusEffectsView::m_isNpc>().Inject(&CombatantStatusEffectsView::m_statusEffectFactory);
}

void CombatantStatusEffectsView::SetStatusEffects(const std::vector<CombatStatusEffect>& effects)
{
    // Ids are collected first and erased in a second loop, because erasing from the map while the
    // range loop walks it would invalidate the loop's iterator.
    m_effectsToRemove.clear();
    for (const auto& [id, view] : m_statusEffectViews) {
        if (std::ranges::none_of(effects, [id](const CombatStatusEffect& effect) { return effect.ID() == id; }))
            m_effectsToRemove.push_back(id);
    }
    for (const int32_t id : m_effectsToRemove) {
        if (const auto found = m_statusEffectViews.find(id); found != m_statusEffectViews.end()) {
            // An effect missing from the list loses its scene object at once. One that is listed
            // but used up goes through RemoveStatusEffect, which lets the icon play out.
            if (found->second)
                Destroy(found->second->GetSceneObject());
            m_statusEffectViews.erase(found);
        }
    }
    for (const CombatStatusEffect& effect : effects)
        UpdateStatusEffect(effect);
}

void CombatantStatusEffectsView::UpdateStatusEffect(const CombatStatusEffect& effect)
{
    // A missing turn count is read as 1, so an effect without a time limit is shown. An amount of
    // 3 with no turn count is shown; 3 with 0 turns left, or 0 with 2 turns left, is removed.
    const bool isShown = effect.Amount != 0 && effect.RemainingTurns.value_or(1) != 0;
    if (!isShown) {
        RemoveStatusEffect(effect);
        return;
    }
    Ref<StatusEffectView> view = TryGetStatusEffectView(effect);
    if (!view)
        view = AddStatusEffect(effect);
    // The view still holds the old amount here, which tells a rise from a fall. SetAmount must
    // therefore stay below this block, or the two would always be equal. An equal amount plays
    // neither reaction.
    if (view->IsActive()) {
        if (view->Amount() < effect.Amount)
            view->OnValueIncreased();
        else if (view->Amount() > effect.Amount)
            view->OnValueDecreased();
    } else {
        view->Activate();
    }
    view->SetAmount(effect.Amount);
    view->SetRemainingTurns(effect.RemainingTurns);
    view->UpdateInfoModal();
}

void CombatantStatusEffectsView::RemoveStatusEffect(const CombatStatusEffect& effect)
{
    const auto found = m_statusEffectViews.find(effect.ID());
    if (found == m_statusEffectViews.end())
        return;
    // The icon goes once its farewell has played.
    if (found->second)
        found->second->Deactivate();
    // The entry goes right away even though the icon may still be playing out, so the same id
    // coming back gets a new view and not the one that is leaving.
    m_statusEffectViews.erase(found);
}

Ref<StatusEffectView> CombatantStatusEffectsView::TryGetStatusEffectView(const CombatStatusEffect& effect) const
{
    const auto found = m_statusEffectViews.find(effect.ID());
    return found != m_statusEffectViews.end() ? found->second : nullptr;
}

Ref<StatusEffectView> CombatantStatusEffectsView::AddStatusEffect(const CombatStatusEffect& effect)
{
    const Ref<StatusEffectView> view = m_statusEffectFactory->Create(effect.Type, GetTransform());
    // Stored under the effect's id, so that later updates find this view and don't create a second
    // one.
    m_statusEffectViews[effect.ID()] = view;
    return view;
}

// Lets a caller get an icon's place before the effect has been applied. A view made here gets no
// amount or turns yet; the next SetStatusEffects that lists the effect finds it by id and fills it
// in, while a list without the effect destroys it.
RectTransform& CombatantStatusEffectsView::GetOrCreateStatusEffectTransform(const CombatStatusEffect& effect)
{
    Ref<StatusEffectView> view = TryGetStatusEffectView(effect);
    if (!view)
        view = AddStatusEffect(effect);
    return view->GetRectTransform();
}

void CombatantStatusEffectsView::OnSignalFired(const CombatSessionStateDidChangeSignal& signal)
{
    // Corrode bites at the start of its holder's upkeep.
    const bool isOwnersUpkeep =
        m_isNpc ? signal.CurrentState == CombatState::OPPONENT_UPKEEP : signal.CurrentState == CombatState::UPKEEP;
    // The signal comes for every state change of the fight, so the other side's upkeep and the
    // other phases are dropped here.
    if (!isOwnersUpkeep)
        return;
    for (const auto& [id, view] : m_statusEffectViews) {
        if (view && view->Type == CombatStatusEffectType::Corrode)
            view->OnEffectApplied();
    }
}

} // namespace Tavro
