/*
 * Keeps the list of combatants in the scene and answers lookups by side or by codename. A
 * combatant comes in through a join entry in the session log or through SpawnCombatants, and both
 * ways end in Create, which picks the spawn slot and adds to the list. Codenames are checked
 * before Create so that one player does not get two combatants. The start of a raid floor tears
 * the whole list down.
 */
#include "combat/combatants/CombatantsManager.h"

#include "combat/api/CombatSignals.h"
#include "combat/api/core/ICombatTutorialGuide.h"
#include "combat/api/session/CombatSessionLog.h"
#include "combat/api/session/ICombatSession.h"
#include "combat/combatants/CombatantSpawnSlot.h"
#include "combat/session/CombatSessionManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/combatv2/CombatV2.h"
#include "raid/api/RaidSignals.h"
#include "signals/SignalBus.h"

#include <algorithm>

namespace Tavro {

void CombatantsManager::Describe(TypeBuilder<CombatantsManager>& type)
{
    type.Inject(&CombatantsManager::m_combatSessionManager)
        .Inject(&CombatantsManager::m_spawnSlotsManager)
        .Inject(&CombatantsManager::m_combatantFactory)
        .Inject(&CombatantsManager::m_signalBus)
        .Inject(&CombatantsManager::m_tutorialGuide, Optional)
        .AfterInject(&CombatantsManager::OnInject);
}

// Runs after injection because it needs the optional guide; OnDestroy undoes the registration.
void CombatantsManager::OnInject()
{
    if (m_tutorialGuide)
        m_tutorialGuide->RegisterCombatantsManager(this);
}

void CombatantsManager::OnDestroy()
{
    if (m_tutorialGuide)
        m_tutorialGuide->UnregisterCombatantsManager();
}

bool CombatantsManager::TryGetCombatant(bool isNPC, Ref<ICombatant>& combatant) const
{
    // The first match in spawn order wins, and empty entries are skipped. With no match
    // `combatant` is set to null, so an old value never survives a failed lookup.
    const auto found = std::ranges::find_if(
        m_combatants, [isNPC](const Ref<ICombatant>& each) { return each && each->Player().IsNpc == isNPC; });
    combatant = found == m_combatants.end() ? nullptr : *found;
    return bool(combatant);
}

Ref<ICombatant> CombatantsManager::GetOpponentCombatant(const ICombatant& combatant) const
{
    Ref<ICombatant> opponent;
    // The result can be ignored because a failed lookup leaves null. For an NPC this gives the
    // first player combatant, for a player the first NPC.
    TryGetCombatant(!combatant.Player().IsNpc, opponent);
    return opponent;
}

bool CombatantsManager::TryGetCombatantForPlayer(const std::string& playerCodename, Ref<ICombatant>& combatant) const
{
    const auto found = std::ranges::find_if(
        m_combatants, [&](const Ref<ICombatant>& each) { return each && each->Player().Codename == playerCodename; });
    combatant = found == m_combatants.end() ? nullptr : *found;
    return bool(combatant);
}

Ref<ICombatant> CombatantsManager::SpawnCombatant(const CombatPlayer& player)
{
    Ref<ICombatant> existing;
    // A repeated join gets the existing combatant back, and no second spawn signal is fired.
    if (TryGetCombatantForPlayer(player.Codename, existing))
        return existing;
    const Ref<ICombatant> combatant = Create(player);
    // Fired after Create has put the combatant in the list, so listeners can already look it up.
    m_signalBus->Fire(CombatantDidSpawnSignal{.Combatant = combatant});
    return combatant;
}

Ref<ICombatant> CombatantsManager::Create(const CombatPlayer& player)
{
    const SlotType slotType = player.IsNpc ? SlotType::NPC : SlotType::Player;
    // Each side has one place here, index 0, so two players of the same side would get the same
    // slot.
    const Ref<ICombatantSpawnSlot> slot = m_spawnSlotsManager->GetSlot(slotType, 0);
    const Ref<ICombatant> combatant = m_combatantFactory->Create(player, slot);
    m_combatants.push_back(combatant);
    return combatant;
}

void CombatantsManager::SpawnCombatants()
{
    m_combatants.clear();
    const Ref<ICombatSession> session = m_combatSessionManager->Session();
    if (!session)
        return;
    for (const CombatPlayer& player : session->Players()) {
        Ref<ICombatant> existing;
        // The list was just cleared, so this catches codenames repeated within the session: A, B,
        // A gives two combatants.
        if (!TryGetCombatantForPlayer(player.Codename, existing))
            Create(player);
    }
}

void CombatantsManager::DespawnCombatants()
{
    // The member is emptied before the first Teardown, so code that a teardown sets off sees no
    // combatants and cannot disturb this loop.
    for (const Ref<ICombatant>& combatant : std::exchange(m_combatants, {})) {
        if (combatant)
            combatant->Teardown();
    }
}

void CombatantsManager::OnSignalFired(const CombatSessionDidLogSignal& signal)
{
    for (const CombatSessionLog& log : signal.Logs) {
        // Entries with other actions are skipped; joins are handled in log order, which also sets
        // the order of the list.
        if (log.Action == Protos::CombatV2::CombatActionV2::COMBAT_ACTION_JOIN_COMBAT)
            SpawnCombatant(log.Player);
    }
}

void CombatantsManager::OnSignalFired(const CombatRaidWillStartFloorSignal&)
{
    DespawnCombatants();
}

} // namespace Tavro
