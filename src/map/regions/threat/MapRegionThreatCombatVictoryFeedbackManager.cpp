/*
 * Takes the enemy out of the regions' character manager when a fight against it is joined, and
 * keeps it as the one held instance. A win marks it defeated and freezes its region's threat; the
 * change from combat to the map then plays the defeat, and the end of that animation lifts the
 * freeze. A lost or left fight, or a switched-off reactive map, goes through
 * DestroyCharacterInstance instead, which drops both the enemy and the freeze. The held instance
 * and the frozen region's id are the only state carried between the signals.
 */
#include "map/regions/threat/MapRegionThreatCombatVictoryFeedbackManager.h"

#include "combat/api/CombatSignals.h"
#include "combat/api/session/ICombatContext.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/api/regions/characters/IMapCharacterData.h"
#include "map/api/regions/characters/IMapRegionCharacterManager.h"
#include "map/regions/threat/MapRegionThreatManager.h"
#include "protocol/combatv2/CombatV2.h"
#include "signals/GameStateSignals.h"

namespace Tavro {

namespace {

using CombatType = Protos::CombatV2::CombatV2Proto_CombatType;
using CombatResult = Protos::CombatV2::CombatV2Proto_CombatResult;

// The context is tested first because the other two tests read through it. Callers rely on a true
// result to dereference EnemyMapCharacterData without a test of their own.
bool IsStandardFightAgainstMapEnemy(const Ref<ICombatContext>& context)
{
    return context && context->CombatType() == CombatType::COMBAT_TYPE_STANDARD && context->EnemyMapCharacterData();
}

} // namespace

void MapRegionThreatCombatVictoryFeedbackManager::Describe(
    TypeBuilder<MapRegionThreatCombatVictoryFeedbackManager>& type)
{
    // Without the spawner of the regions' enemies no enemy is found on the map, so no threat is held back.
    type.Inject(&MapRegionThreatCombatVictoryFeedbackManager::m_mapCharacterManager, Optional)
        .Inject(&MapRegionThreatCombatVictoryFeedbackManager::m_threatManager);
}

void MapRegionThreatCombatVictoryFeedbackManager::OnSignalFired(const CombatDidJoinSignal& signal)
{
    if (!m_mapCharacterManager || !m_threatManager->IsThreatEnabled()
        || !IsStandardFightAgainstMapEnemy(signal.CombatContext))
        return;
    const Ref<IMapCharacter> character =
        m_mapCharacterManager->TryGetCharacter(*signal.CombatContext->EnemyMapCharacterData());
    if (!character)
        return;
    // The manager gives the enemy up here but the object lives on: from now on this class has to
    // end it, by the defeat animation or by Despawn.
    m_mapCharacterManager->RemoveCharacter(*character);
    m_characterInstance = character;
    character->SetSelectableColliderActive(false);
}

void MapRegionThreatCombatVictoryFeedbackManager::OnSignalFired(const CombatDidFinishSignal& signal)
{
    if (!m_threatManager->IsThreatEnabled() || !IsStandardFightAgainstMapEnemy(signal.CombatContext)
        || signal.Result != CombatResult::COMBAT_RESULT_WIN) {
        DestroyCharacterInstance();
        return;
    }
    // No enemy was taken at the join, so no animation would come to lift a freeze; the region is
    // left unfrozen.
    if (!m_characterInstance)
        return;
    const std::string regionID = signal.CombatContext->EnemyMapCharacterData()->RegionID();
    m_threatManager->SetRegionThreatFrozen(regionID, true);
    // Kept because the later steps get no combat context to read the region from.
    m_frozenRegionID = regionID;
    m_characterInstance->SetDefeated();
}

void MapRegionThreatCombatVictoryFeedbackManager::OnSignalFired(const CombatDidLeaveSignal& /*signal*/)
{
    DestroyCharacterInstance();
}

void MapRegionThreatCombatVictoryFeedbackManager::OnSignalFired(const GameStateDidChangeSignal& signal)
{
    if (!m_threatManager->IsThreatEnabled()) {
        DestroyCharacterInstance();
        return;
    }
    if (signal.PreviousState == GameState::Combat && signal.CurrentState == GameState::Map)
        ShowVictoryFeedback();
}

void MapRegionThreatCombatVictoryFeedbackManager::ShowVictoryFeedback()
{
    // An enemy gone before its defeat could play has no animation to wait for: let go of the region now.
    if (!m_characterInstance) {
        DestroyCharacterInstance();
        return;
    }
    // Without a finish signal that froze the region, the id comes from the enemy itself. Lifting a
    // freeze that was not set does nothing in the threat manager.
    if (!m_frozenRegionID) {
        if (const auto data = m_characterInstance->CharacterData())
            m_frozenRegionID = data->RegionID();
    }
    m_characterInstance->PlayDefeatDespawnAnimation(
        {this, &MapRegionThreatCombatVictoryFeedbackManager::OnDefeatAnimationFinished});
}

void MapRegionThreatCombatVictoryFeedbackManager::OnDefeatAnimationFinished()
{
    // Lifting the freeze makes the threat manager apply and announce what it held back meanwhile.
    if (m_frozenRegionID)
        m_threatManager->SetRegionThreatFrozen(*m_frozenRegionID, false);
    m_frozenRegionID.reset();
    m_characterInstance = nullptr;
}

// Can be called repeatedly: each half tests its own state and clears it, so a second call finds
// nothing to do.
void MapRegionThreatCombatVictoryFeedbackManager::DestroyCharacterInstance()
{
    if (m_characterInstance) {
        m_characterInstance->Despawn(false);
        m_characterInstance = nullptr;
    }
    // Without its defeat animation nothing else would let go of the region: what the server sent shows now.
    if (m_frozenRegionID) {
        m_threatManager->SetRegionThreatFrozen(*m_frozenRegionID, false);
        m_frozenRegionID.reset();
    }
}

} // namespace Tavro
