/*
 * Registers the combat services in the dependency container and declares the signals that combat
 * and raid code exchange. The one setting read from content, the polling time, is handed on to
 * CombatManager as a constructor argument. Some bindings are eager, so those objects exist without
 * anyone asking for them, while the others wait for their first use.
 */
#include "combat/core/CombatSystemInstaller.h"

#include "combat/api/CombatSignals.h"
#include "combat/api/CombatantSignals.h"
#include "combat/cameras/CombatPosition.h"
#include "combat/core/CombatManager.h"
#include "combat/service/VXCombatService.h"
#include "combat/session/CombatContext.h"
#include "combat/session/CombatSessionManager.h"
#include "combat/session/CombatUpdateQueue.h"
#include "core/effects/EffectFactory.h"
#include "core/effects/PrefabFactory.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "raid/api/RaidSignals.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void CombatSystemInstaller::Describe(TypeBuilder<CombatSystemInstaller>& type)
{
    // Content may leave this out, and the header's default of 5 then stays.
    type.Field<&CombatSystemInstaller::m_combatUpdateTimeSeconds>(Optional);
}

void CombatSystemInstaller::InstallBindings(Container& container)
{
    container.Bind<CombatSessionManager>().WithInterfaces();
    // The time is read at this moment, so the field has to be loaded before the bindings are
    // installed.
    container.Bind<CombatManager>(m_combatUpdateTimeSeconds).WithInterfaces().Eager();
    container.Bind<CombatPosition>();
    container.Bind<CombatUpdateQueue>();
    // Only CombatManager can have this service injected; other classes have to reach the server
    // through the manager.
    container.Bind<VXCombatService>().WithInterfaces().OnlyFor<CombatManager>().Eager();
    container.Bind<CombatContext>().WithInterfaces().Eager();
    container.Bind<PrefabFactory>();
    container.Bind<EffectFactory>();
    // A new combat signal has to join this list to be declared in the same container.
    DeclareSignals<CombatDidJoinSignal, CombatDidNotJoinSignal, CombatDidLeaveSignal, CombatDidNotLeaveSignal,
                   CombatDidReceiveRewardsSignal, CombatDidNotReceiveRewardsSignal, CombatNPCDidPickMoveSignal,
                   CombatIdleCamEnabledStateDidChangeSignal, CombatDidFinishSignal, CombatRaidTurnDidRunOutOfTimeSignal,
                   CombatPlayerDidPickMoveSignal, CombatDidSkipIntroSignal, CombatSessionStateDidChangeSignal,
                   CombatSessionDidStartSignal, CombatSessionPlayersDidUpdateSignal, CombatSessionDidEndSignal,
                   CombatSessionDidLogSignal, CombatRaidSessionDidFinishSignal, CombatRaidDidCompleteFloorSignal,
                   CombatRaidWillStartFloorSignal, CombatRaidPlayerDidFaintSignal, CombatRaidDidRequestAutoRevive,
                   CombatRaidSpinnerOnSignal, CombatRaidSpinnerOffSignal, CombatPositionDidUpdateSignal,
                   CombatEmoteLogDidUpdateSignal, CombatAnimationWasTriggeredSignal>(container);
}

} // namespace Tavro
