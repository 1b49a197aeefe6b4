/*
 * Wires the loadout system into a container: one service kept for two named consumers, one manager
 * bound without that limit, and the signals that report loadout changes and buddy taps.
 */
#include "characters/loadout/CharacterLoadoutSystemInstaller.h"

#include "characters/api/mods/CharacterModItem.h"
#include "characters/loadout/CharacterLoadoutManager.h"
#include "characters/loadout/RefreshCharacterLoadoutsRPCRepository.h"
#include "characters/loadout/VXCharacterLoadoutService.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "robots/loadout/CharacterLoadout.h"
#include "signals/CharacterSignals.h"
#include "signals/MapSignals.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void CharacterLoadoutSystemInstaller::Describe(TypeBuilder<CharacterLoadoutSystemInstaller>& type)
{
    type.NoMembers();
}

void CharacterLoadoutSystemInstaller::InstallBindings(Container& container)
{
    // OnlyFor narrows the service to the refresh repository and the manager, so another class that
    // injects the service has to be added to this list too.
    container.Bind<VXCharacterLoadoutService>()
        .WithInterfaces()
        .OnlyFor<RefreshCharacterLoadoutsRPCRepository, CharacterLoadoutManager>()
        .Eager();
    // The manager has no OnlyFor list, so other systems can ask for it by its interfaces.
    container.Bind<CharacterLoadoutManager>().WithInterfaces().Eager();
    DeclareSignals<CharacterLoadoutDidUpdateSignal, BuddyCharacterDidUpdateSignal,
                   CharacterModItemEquipmentDidChangeSignal, CharacterLoadoutCombatCardSlotDidUnlockReplacementSignal>(
        container);
    // The roster's cells, which live with the root's screens, hear a tap on the buddy on the map.
    DeclareSignals<DidSelectBuddyBotSignal>(container);
}

} // namespace Tavro
