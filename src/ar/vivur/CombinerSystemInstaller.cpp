/*
 * Registers the services, factories and signals of the vivur fight in a dependency container. The
 * session manager gets its combat service and its session and analytics factories from these
 * bindings, and it announces the start and end of a fight with signals declared here. Factories
 * are bound under their abstract types, so code that asks for one doesn't depend on the
 * implementing class. The one setting, the number of latency samples, passes straight into the
 * latency calculator.
 */
#include "ar/vivur/CombinerSystemInstaller.h"

#include "ar/api/vivur/VivurCombatCombinerShieldDidUpdateSignal.h"
#include "ar/vivur/CombinerAnalytics.h"
#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/CombinerInteractionManager.h"
#include "ar/vivur/CombinerSessionManager.h"
#include "ar/vivur/LatencyCalculator.h"
#include "ar/vivur/VXCombinerCombatService.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "combat/api/CombatSignals.h"
#include "combat/api/CombatantSignals.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/CharacterSignals.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void CombinerSystemInstaller::Describe(TypeBuilder<CombinerSystemInstaller>& type)
{
    // Without a configured value the member's initializer stands, which gives 5 samples.
    type.Field<&CombinerSystemInstaller::m_maxLatencySamples>(Optional);
}

void CombinerSystemInstaller::InstallBindings(Container& container)
{
    // The service is visible to these two classes alone; another class that needs to inject it
    // must be added to the list.
    container.Bind<VXCombinerCombatService>()
        .WithInterfaces()
        .OnlyFor<CombinerSessionManager, CombinerInteractionManager>();
    // Created with the container rather than on first request, so it is there to hear game state
    // changes before another object asks for it.
    container.Bind<CombinerSessionManager>().WithInterfaces().Eager();
    // The argument goes to the calculator's constructor, which raises a value below 1 to 1.
    container.Bind<Latency::LatencyCalculator>(m_maxLatencySamples).WithInterfaces();
    container.Bind<CombinerCombatSessionFactoryImpl>().As<CombinerCombatSessionFactory>();
    container.Bind<CombinerAnalyticsFactoryImpl>().As<CombinerAnalyticsFactory>();
    container.Bind<VivurCombatSessionPlayerFactoryImpl>().As<VivurCombatSessionPlayerFactory>();
    container.Bind<CombinerCombatWeakpointFactoryImpl>().As<CombinerCombatWeakpointFactory>();
    // A new signal type of the fight belongs in this list. CombinerGameStateDidChangeSignal is a
    // separate type from the GameStateDidChangeSignal that makes the session manager clear a
    // fight.
    DeclareSignals<
        VivurCombatOrmekSessionDidUpdateSignal, VivurCombatSessionDidStartSignal, VivurCombatSessionDidEndSignal,
        VivurCombatSessionDidLogSignal, VivurCombatSessionDidUpdatePlayersSignal,
        VivurCombatSessionDidUpdateSharedStateSignal, VivurARSessionDidUpdatePlayersSignal,
        VivurCombatStateDidChangeSignal, VivurCombatPlayerDidJoinSignal, VivurCombatPlayerDidLeaveSignal,
        VivurCombatPlayerMovementUpdatedSignal, VivurCombatPlayerActionDidStartSignal,
        VivurCombatPlayerActionDidDealDamageSignal, VivurCombatPlayerActionDidEndSignal,
        VivurCombatPlayerCharacterDidDieSignal, CombinerPlayerDidBecomeHostSignal, CombinerPlayerDidBecomePeerSignal,
        CombinerPlayerDidJoinP2PSignal, CombinerPlayerDidSetupLocalARSignal, VivurCombatPeerPositionDidUpdateSignal,
        VivurCombatCharacterStatsDidChangeSignal, VivurCombatPlayersDidWinSignal, VivurCombatPlayersDidLoseSignal,
        VivurCombatDidPlaceTurretSignal, VivurCombatDidScanCombinerSignal, VivurCombatHostDidFinishARSetupSignal,
        VivurCombatStationPowerStateDidChangeSignal, VivurCombatStationOccupiedStateDidChangeSignal,
        VivurCombatCommandViewDidTapSignal, VivurCombatVivurDidHackSignal, VivurCombatPlayerShieldDidActivateSignal,
        VivurCombatHackButtonDidTapSignal, VivurCombatScanButtonDidTapSignal, VivurCombatCharacterActivateShieldSignal,
        VivurCombatCombinerShieldDidUpdateSignal, VivurCombatCombinerDidBigStompSignal,
        CombinerCombatDidInterruptCombinerSignal, CombinerGameStateDidChangeSignal,
        CombinerCombatEndTimeDidChangeSignal, CombinerCombatTimerDamagedSignal, AnimationEventDidTriggerSignal,
        CombatantStatsDidUpdateSignal, CombatantDidSpawnSignal, CombinerCombatDidSetProximityRequiredSignal,
        CombinerCombatWeakpointAddedSignal, CombinerCombatWeakpointRemovedSignal,
        CombinerCombatWeakpointReceivedDamageSignal>(container);
}

} // namespace Tavro
