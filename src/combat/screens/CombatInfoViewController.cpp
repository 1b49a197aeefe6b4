/*
 * Shows both sides' numbers and status effects, and explains gains with toasts that play one at a
 * time. The signal handlers do not wait: they update what needs no explanation and push steps onto
 * a deque, which RunQueue, started when the view loads, plays from the front. A toast step holds,
 * flies to its target view and lands its change there; a closing step then sets the side's whole
 * effect list. Updates can arrive while a toast is in the air, so effects travel as copies inside
 * the step, while energy is read from m_latestEnergy on landing.
 */
#include "combat/screens/CombatInfoViewController.h"

#include "combat/api/combatants/ICombatant.h"
#include "combat/api/core/CombatPlayer.h"
#include "combat/views/hud/CombatantStatsView.h"
#include "combat/views/hud/CombatantStatusEffectsView.h"
#include "combat/views/toasts/CombatToastViews.h"
#include "engine/math/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/tarrow/Timer.h"

namespace Tavro {

namespace {

using CombatState = Protos::CombatV2::CombatV2Proto_CombatState;
using Stat = Protos::CombatV2::CombatStatV2;

/// The change of one effect since the previous record: by identity, with the whole effect when it is new.
struct EffectChange {
    int32_t amount = 0;
    // Empty for a matched effect unless both records have a turn count; QueueStatusToasts reads
    // empty as no gain.
    std::optional<int32_t> turns;
};

/// Effects of one identity (the same lasting card played twice) pair in order, each with the first previous one that
/// no earlier effect took, so that a stack that did not change shows no change.
EffectChange ChangeOf(const CombatStatusEffect& current, const std::vector<CombatStatusEffect>& previous,
                      std::vector<bool>& taken)
{
    // Say both records hold the same identity twice, with amounts 2 and 3. The first takes entry
    // 0, the second skips it and meets entry 1, and both changes are 0. Without the marks the
    // second would be compared with 2 and show a false gain of 1.
    size_t index = 0;
    while (index < previous.size() && (taken[index] || previous[index].ID() != current.ID()))
        ++index;
    // No free match means that the effect is new, so all of its amount and turns count as gain.
    if (index == previous.size())
        return {current.Amount, current.RemainingTurns};
    taken[index] = true;
    const CombatStatusEffect& found = previous[index];
    EffectChange change{.amount = current.Amount - found.Amount};
    // A refresh from 1 turn to 3 gives 2, while a countdown from 3 to 2 gives -1 and earns no
    // toast by itself.
    if (current.RemainingTurns && found.RemainingTurns)
        change.turns = *current.RemainingTurns - *found.RemainingTurns;
    return change;
}

} // namespace

void CombatInfoViewController::CombatantViewCollection::Describe(TypeBuilder<CombatantViewCollection>& type)
{
    type.Field<&CombatantViewCollection::StatsView>(Optional).Field<&CombatantViewCollection::StatusEffectsView>(
        Optional);
}

void CombatInfoViewController::Describe(TypeBuilder<CombatInfoViewController>& type)
{
    using Self = CombatInfoViewController;
    type.Field<&Self::m_playerViews>()
        .Field<&Self::m_npcViews>()
        .Field<&Self::m_effectFeedbackTransform>()
        .Field<&Self::m_toastLerpTimeSeconds>()
        .Field<&Self::m_toastEase>()
        .Field<&Self::m_toastDisplayTimeSeconds>()
        .Field<&Self::m_toastEndScale>()
        .Field<&Self::m_extraTurnStringID>()
        .Inject(&Self::m_infoToastViewPool);
}

void CombatInfoViewController::BackDismiss()
{
    // Only raises the event; nothing is closed here.
    OnBackDismiss()();
}

void CombatInfoViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // This must be the only consumer, since RunQueue removes the front step after playing it and a
    // second loop would play and remove the same entries.
    StartRoutine(RunQueue());
}

void CombatInfoViewController::OnSignalFired(const CombatantDidSpawnSignal& signal)
{
    if (!signal.Combatant)
        return;
    const CombatPlayer& player = signal.Combatant->Player();
    const CombatantViewCollection& views = GetCombatantViews(player.IsNpc);
    // Starting values go straight to the views, without toasts.
    m_latestEnergy[player.IsNpc] = player.Character.Stats.Energy;
    if (views.StatsView)
        views.StatsView->Initialize(player.Character);
    if (views.StatusEffectsView)
        views.StatusEffectsView->SetStatusEffects(player.Character.StatusEffects);
}

void CombatInfoViewController::OnSignalFired(const CombatantStatsDidUpdateSignal& signal)
{
    const bool isNpc = signal.IsNpc();
    const CombatantViewCollection& views = GetCombatantViews(isNpc);
    const CombatSessionCharacter& character = signal.Player->Character;
    if (views.StatsView) {
        views.StatsView->SetHealthAmount(character, true);
        views.StatsView->SetUltimateAbilityStats(character.Stats);
    }
    const int32_t energy = signal.Stats().Energy;
    const int32_t gain = energy - signal.PrevStats().Energy;
    // Landing reads this value, not the step's own. If energy goes from 2 to 5 and then to 6 while
    // the first toast flies, two toasts of 3 and 1 are queued, and the first already lands as 6.
    m_latestEnergy[isNpc] = energy;
    // A gain leaves the shown number alone until its toast lands; a loss or no change is written
    // at once.
    if (gain > 0)
        m_queuedInfoToastRoutines.push_back(
            {.kind = Step::Kind::Stat, .isNpc = isNpc, .stat = Stat::COMBAT_STAT_ENERGY, .amount = gain});
    else if (views.StatsView)
        views.StatsView->SetEnergyAmount(energy);
    QueueStatusToasts(isNpc, character.StatusEffects, signal.PrevPlayer->Character.StatusEffects);
}

void CombatInfoViewController::QueueStatusToasts(bool isNpc, const std::vector<CombatStatusEffect>& current,
                                                 const std::vector<CombatStatusEffect>& previous)
{
    // One mark for each previous effect, shared by the whole loop so that no previous effect is
    // matched twice.
    std::vector<bool> taken(previous.size(), false);
    for (const CombatStatusEffect& effect : current) {
        const EffectChange change = ChangeOf(effect, previous, taken);
        // One more in either amount or turns is enough. With the amount unchanged and turns up
        // from 1 to 3, the toast carries amount 0 and turns 2.
        if (change.amount < 1 && change.turns.value_or(0) < 1)
            continue;
        // The toast shows the change, whereas the icon it lands on gets the whole current effect.
        const CombatStatusEffect toastEffect(effect.Type, change.turns, change.amount);
        m_queuedInfoToastRoutines.push_back(
            {.kind = Step::Kind::Status, .isNpc = isNpc, .toastEffect = toastEffect, .iconEffect = effect});
    }
    // After the toasts of this update: losses, removals and every effect that got no toast.
    m_queuedInfoToastRoutines.push_back({.kind = Step::Kind::SetStatusEffects, .isNpc = isNpc, .effects = current});
}

void CombatInfoViewController::OnSignalFired(const CombatSessionStateDidChangeSignal& signal)
{
    // An extra turn is recognised by one side's upkeep giving way directly to the other's, in
    // either direction. A change that passes through another state queues nothing.
    const bool isExtraTurn =
        (signal.PreviousState == CombatState::UPKEEP && signal.CurrentState == CombatState::OPPONENT_UPKEEP)
        || (signal.PreviousState == CombatState::OPPONENT_UPKEEP && signal.CurrentState == CombatState::UPKEEP);
    if (isExtraTurn)
        m_queuedInfoToastRoutines.push_back({.kind = Step::Kind::Text, .text = m_extraTurnStringID});
}

Routine CombatInfoViewController::RunQueue()
{
    while (true) {
        if (m_queuedInfoToastRoutines.empty()) {
            co_await NextFrame();
            continue;
        }
        // The step stays in the deque while it plays, so QueuedCount includes it. Play takes a
        // copy, which lives in the routine across its waits.
        co_await Play(m_queuedInfoToastRoutines.front());
        m_queuedInfoToastRoutines.pop_front();
        co_await NextFrame(); // The next one starts in the following frame.
    }
}

Routine CombatInfoViewController::Play(Step step)
{
    const CombatantViewCollection& views = GetCombatantViews(step.isNpc);
    switch (step.kind) {
    case Step::Kind::SetStatusEffects:
        if (views.StatusEffectsView)
            views.StatusEffectsView->SetStatusEffects(step.effects);
        co_return;
    case Step::Kind::Text:
        co_await PlayTextToast(step.text);
        co_return;
    case Step::Kind::Stat: {
        // With no view to land on, the gain is dropped without a toast.
        if (!views.StatsView)
            co_return;
        const Ref<RectTransform> target(step.stat == Stat::COMBAT_STAT_ENERGY ? &views.StatsView->EnergyRect()
                                                                              : &views.StatsView->GetRectTransform());
        const Ref<CombatInfoToastViewBase> toast =
            co_await m_infoToastViewPool->SpawnAsync(FeedbackPosition(), step.stat, step.amount);
        co_await FlyAndLand(toast, target, step);
        co_return;
    }
    case Step::Kind::Status: {
        Ref<RectTransform> target;
        // The icon's transform is requested before the toast spawns, so a new effect already has a
        // place to fly to. If only the stats view exists, the toast flies there and Land changes
        // nothing.
        if (views.StatusEffectsView)
            target = &views.StatusEffectsView->GetOrCreateStatusEffectTransform(step.iconEffect);
        else if (views.StatsView)
            target = &views.StatsView->GetRectTransform();
        else
            co_return;
        const Ref<CombatInfoToastViewBase> toast =
            co_await m_infoToastViewPool->SpawnAsync(FeedbackPosition(), step.toastEffect);
        co_await FlyAndLand(toast, target, step);
        co_return;
    }
    }
}

Vector3 CombatInfoViewController::FeedbackPosition() const
{
    return m_effectFeedbackTransform ? m_effectFeedbackTransform->Position() : GetTransform().Position();
}

Routine CombatInfoViewController::HoldToast()
{
    // Unscaled time keeps toasts at their pace when the game's time scale is slowed or stopped.
    Tarrow::Timer timer(Tarrow::TimeScale::Unscaled);
    timer.Start();
    while (timer.Elapsed() < m_toastDisplayTimeSeconds)
        co_await NextFrame();
}

Routine CombatInfoViewController::PlayTextToast(std::string text)
{
    const Ref<TextCombatToastView> toast =
        co_await m_infoToastViewPool->SpawnAsync(FeedbackPosition(), CombatToastTextType::Info, std::move(text));
    if (!toast)
        co_return;
    toast->PlayIntroAnimation();
    co_await HoldToast();
    // The queue goes on at once; the toast goes back to the pool when its outro ends.
    const Ref<CombatToastViewPool> pool = m_infoToastViewPool;
    // The callback holds the pool and the toast but not this controller, so it does not depend on
    // the controller outliving the outro.
    toast->PlayOutroAnimation([pool, view = Ref<CombatInfoToastViewBase>(toast)] {
        if (pool && view)
            pool->Despawn(view);
    });
}

Routine CombatInfoViewController::FlyAndLand(Ref<CombatInfoToastViewBase> toast, Ref<RectTransform> target, Step step)
{
    // Without a toast the change still lands, so that the number it explains is not left behind.
    if (!toast || !target) {
        // A toast with nowhere to go still has to return to the pool.
        if (toast)
            m_infoToastViewPool->Despawn(toast);
        Land(step);
        co_return;
    }
    toast->PlayIntroAnimation();
    co_await HoldToast();
    Tarrow::Timer timer(Tarrow::TimeScale::Unscaled);
    timer.Start();
    // Both references are tested again after each wait, since either may have gone in the
    // meantime. A flight time of 0 skips the loop, and with it the division by that time.
    while (toast && target && timer.Elapsed() < m_toastLerpTimeSeconds) {
        const float p = timer.Elapsed() / m_toastLerpTimeSeconds;
        Transform& transform = toast->GetTransform();
        // Both ends are read every frame, so the flight follows a target that moves.
        transform.SetPosition(m_toastEase.Interpolate(FeedbackPosition(), target->GetTransform().Position(), p));
        // With an end scale of 0.3 the toast is at 0.65 halfway, because 1 - 0.5 * 0.7 = 0.65, and
        // nears 0.3 at the end.
        const float scale = Math::Clamp01(1 - p * (1 - m_toastEndScale));
        transform.SetLocalScale({scale, scale, scale});
        co_await NextFrame();
    }
    if (toast) {
        // The loop stops before drawing the full distance, so the toast is put exactly on its
        // target.
        if (target)
            toast->GetTransform().SetPosition(target->GetTransform().Position());
        m_infoToastViewPool->Despawn(toast);
    }
    // Runs even if the toast or target vanished in flight, so the change is not lost with it.
    Land(step);
}

void CombatInfoViewController::Land(const Step& step)
{
    const CombatantViewCollection& views = GetCombatantViews(step.isNpc);
    if (step.kind == Step::Kind::Stat && views.StatsView)
        // The energy of the latest update: a spend while the toast flew must not be written over.
        views.StatsView->SetEnergyAmount(m_latestEnergy[step.isNpc]);
    else if (step.kind == Step::Kind::Status && views.StatusEffectsView)
        views.StatusEffectsView->UpdateStatusEffect(step.iconEffect);
}

} // namespace Tavro
