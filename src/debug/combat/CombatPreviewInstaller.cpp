/*
 * Binds the developers' combat manager and a reaction animation helper, then adds the shared
 * playback, combatant and factory bindings and declares three combatant signals on the same
 * container.
 */
#include "debug/combat/CombatPreviewInstaller.h"

#include "combat/api/CombatSignals.h"
#include "combat/api/CombatantSignals.h"
#include "combat/combatants/CombatCharacterAnimationController.h"
#include "debug/combat/DebugCombatManager.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void CombatPreviewInstaller::Describe(TypeBuilder<CombatPreviewInstaller>& type)
{
    type.NoMembers();
}

void CombatPreviewInstaller::InstallBindings(Container& container)
{
    // Bound by interface and by class: the manager listens for spawned models through
    // ISignalListener, while the animation view controller injects DebugCombatManager itself.
    container.Bind<DebugCombatManager>().WithInterfaces().AsOwnClass().Eager();
    container.Bind<CombatReactionAnimationHelper>();
    BindPlayback(container);
    BindCombatants(container);
    BindFactories(container);
    DeclareSignals<CombatantStatsDidUpdateSignal, CombatantDidSpawnSignal, CombatantModelDidSpawnSignal>(container);
}

} // namespace Tavro
