/*
 * Keeps a list of timed actions for each player and plays them against the server's clock. In Tick
 * an action fires its start signal, then has its one effect, an attack's damage or a shield, and
 * leaves the list with its end signal. CombinerCombatDamageHandler decides whether the damage is
 * announced, from the shields and the interrupt that signals told it of. Signals fired from Tick
 * may change the lists, so no reference into them is used after a call that fires.
 */
#include "ar/vivur/VivurCombatActionHandler.h"

#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "core/api/rpc/ServerTime.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBus.h"

#include <algorithm>

namespace Tavro {

using Protos::Vivur::VivurCombatAction;
using TargetType = VivurCombatTarget::TargetType;

void CombinerCombatDamageHandler::Describe(TypeBuilder<CombinerCombatDamageHandler>& type)
{
    type.Inject(&CombinerCombatDamageHandler::m_signalBus);
}

void CombinerCombatDamageHandler::TryApplyActionDamage(const VivurCombatPlayerAction& action)
{
    if (!action.AttackInfo)
        return;
    // A shield's end is not announced when its player has died, so a shield past its end counts as down.
    const DateTime now = ServerTime::UTCNow();
    std::erase_if(m_activePlayerShields, [now](DateTime end) { return end <= now; });
    const TargetType target = action.AttackInfo->Target.Type;
    // One shield still up, whosever it is, blocks an attack on a single station; shields do not
    // block an attack on all stations.
    if (target == TargetType::Station && !m_activePlayerShields.empty())
        return;
    // An interrupt stops an attack on all stations only when it falls strictly between start and
    // damage. For a start at 10 and damage at 14, an interrupt at 12 cancels the damage, while one
    // at 10 or 14 does not.
    if (target == TargetType::AllStations && action.StartTime < m_combinerInterruptedTime
        && action.AttackInfo->DamageTime > m_combinerInterruptedTime)
        return;
    m_signalBus->Fire(VivurCombatPlayerActionDidDealDamageSignal{action});
}

void CombinerCombatDamageHandler::OnSignalFired(const VivurCombatPlayerShieldDidActivateSignal& signal)
{
    if (!signal.Action.ShieldInfo)
        return;
    const DateTime end = signal.Action.ShieldInfo->EndTime;
    if (std::ranges::find(m_activePlayerShields, end) == m_activePlayerShields.end())
        m_activePlayerShields.push_back(end);
}

void CombinerCombatDamageHandler::OnSignalFired(const VivurCombatPlayerActionDidEndSignal& signal)
{
    if (signal.Action.ShieldInfo)
        std::erase(m_activePlayerShields, signal.Action.ShieldInfo->EndTime);
}

void CombinerCombatDamageHandler::OnSignalFired(const CombinerCombatDidInterruptCombinerSignal& signal)
{
    m_combinerInterruptedTime = signal.InterruptTime;
}

void VivurCombatActionHandler::Describe(TypeBuilder<VivurCombatActionHandler>& type)
{
    type.Inject(&VivurCombatActionHandler::m_signalBus)
        .Inject(&VivurCombatActionHandler::m_sessionManager)
        .Inject(&VivurCombatActionHandler::m_damageHandler);
}

// Returns false for an action already listed and, unless overlaps are allowed, for one that runs
// into a listed action. It goes before the first entry that starts after it ends, otherwise last.
// With an entry from 10 to 20, an action from 5 to 9 goes before it, one from 15 to 25 is refused
// and one from 20 to 25 goes behind.
bool VivurCombatActionHandler::AddAction(const VivurCombatPlayerAction& action, bool isOverlapAllowed)
{
    auto& list = m_actions[action.PlayerIndex];
    for (auto entry = list.begin(); entry != list.end(); ++entry) {
        if (entry->Action == action)
            return false;
        if (action.EndTime() < entry->Action.StartTime) {
            list.insert(entry, ActionMetadata{action});
            return true;
        }
        if (!isOverlapAllowed && action.StartTime < entry->Action.EndTime())
            return false;
    }
    list.push_back(ActionMetadata{action});
    return true;
}

// Removes the entry without an end signal, even when the action has already started.
void VivurCombatActionHandler::CancelAction(const VivurCombatPlayerAction& action)
{
    const auto found = m_actions.find(action.PlayerIndex);
    if (found == m_actions.end())
        return;
    std::erase_if(found->second, [&](const ActionMetadata& entry) { return entry.Action == action; });
}

void VivurCombatActionHandler::Tick()
{
    const CombinerCombatSession* session = m_sessionManager ? m_sessionManager->Session() : nullptr;
    if (!session || m_actions.empty())
        return;
    // One reading for the whole tick, so every player is judged by the same moment.
    const DateTime now = ServerTime::UTCNow();
    // A signal may add or cancel actions, or end the session: the lists are looked up again after each one.
    m_playersToPlay.clear();
    for (const auto& [index, list] : m_actions)
        m_playersToPlay.push_back(index);
    for (const int32_t index : m_playersToPlay) {
        size_t position = 0;
        while (true) {
            session = m_sessionManager->Session();
            const auto player = session ? session->TryGetPlayer(index) : nullptr;
            if (!player || !player->Character().IsAlive())
                break;
            auto list = m_actions.find(index);
            if (list == m_actions.end() || position >= list->second.size())
                break;
            ActionMetadata& entry = list->second[position];
            // The walk stops at the first action not yet due; those behind it wait for a later
            // tick.
            if (now < entry.Action.StartTime)
                break;
            // A copy, because firing may erase or move the entry it came from.
            const VivurCombatPlayerAction action = entry.Action;
            if (!entry.HasActionStarted) {
                // Both flags are set before the call they guard, as the entry may be gone when
                // that call returns.
                entry.HasActionStarted = true;
                m_signalBus->Fire(VivurCombatPlayerActionDidStartSignal{action});
            }
            if (!FindEntry(index, action, position))
                continue;
            ActionMetadata& current = m_actions[index][position];
            if (action.Type == VivurCombatAction::VIVUR_COMBAT_ACTION_ATTACK && action.AttackInfo) {
                if (!current.HasActionApplied && now >= action.AttackInfo->DamageTime) {
                    current.HasActionApplied = true;
                    m_damageHandler->TryApplyActionDamage(action);
                }
            } else if (action.Type == VivurCombatAction::VIVUR_COMBAT_ACTION_SHIELD && action.ShieldInfo) {
                if (!current.HasActionApplied) {
                    current.HasActionApplied = true;
                    ApplyShield(action);
                }
            }
            if (!FindEntry(index, action, position))
                continue;
            if (now >= action.EndTime()) {
                auto& entries = m_actions[index];
                // Erased before the signal, so a handler no longer finds it listed; position then
                // already points at the next entry. An action found late starts, takes effect and
                // ends within one tick.
                entries.erase(entries.begin() + static_cast<ptrdiff_t>(position));
                m_signalBus->Fire(VivurCombatPlayerActionDidEndSignal{action});
                continue;
            }
            ++position;
        }
    }
}

// Tries the given position first and searches the list only when the entry is not there; position
// is then set to its new place.
bool VivurCombatActionHandler::FindEntry(int32_t index, const VivurCombatPlayerAction& action, size_t& position) const
{
    const auto list = m_actions.find(index);
    if (list == m_actions.end())
        return false;
    const auto& entries = list->second;
    if (position < entries.size() && entries[position].Action == action)
        return true;
    const auto found =
        std::ranges::find_if(entries, [&](const ActionMetadata& entry) { return entry.Action == action; });
    if (found == entries.end()) {
        // Cancelled meanwhile: the entry that took its place comes next.
        position = std::min(position, entries.size());
        return false;
    }
    position = static_cast<size_t>(found - entries.begin());
    return true;
}

void VivurCombatActionHandler::ApplyShield(const VivurCombatPlayerAction& action)
{
    const CombinerCombatSession* session = m_sessionManager->Session();
    const auto player = session ? session->TryGetPlayer(action.PlayerIndex) : nullptr;
    if (!player)
        return;
    // A human's shield fires the signal from which CombinerCombatDamageHandler takes its shields;
    // any other player's fires a different one.
    if (player->IsHuman())
        m_signalBus->Fire(VivurCombatPlayerShieldDidActivateSignal{action});
    else
        m_signalBus->Fire(VivurCombatCharacterActivateShieldSignal{action});
}

void VivurCombatActionHandler::OnSignalFired(const VivurCombatSessionDidUpdatePlayersSignal& signal)
{
    if (!signal.Session)
        return;
    for (const auto& [index, player] : signal.Session->Players()) {
        if (player->IsHuman())
            continue;
        const auto ai = player->RawProto().Ai();
        if (!ai)
            continue;
        // Overlaps are allowed here, and a future action still listed from an earlier update is
        // refused as a duplicate.
        for (const auto& future : ai->FutureActions)
            AddAction(VivurCombatPlayerAction(index, future), true);
    }
}

} // namespace Tavro
