/*
 * Registers the player classes with the container under their interfaces and declares the signals
 * they use. Nothing is called here; the container supplies the objects to each other.
 */
#include "account/player/PlayerSystemInstaller.h"

#include "account/player/PlayerManager.h"
#include "account/player/VXPlayerService.h"
#include "account/safety/SafetyReminderManager.h"
#include "account/terms/PrivacyPolicyAndTOSManager.h"
#include "core/device/ClientDeviceManager.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void PlayerSystemInstaller::Describe(TypeBuilder<PlayerSystemInstaller>& type)
{
    type.NoMembers();
}

void PlayerSystemInstaller::InstallBindings(Container& container)
{
    // Only these three classes may receive the service, so other code has to go through them.
    container.Bind<VXPlayerService>()
        .WithInterfaces()
        .OnlyFor<PlayerManager, PrivacyPolicyAndTOSManager, SafetyReminderManager>();
    // Eager because the manager reacts to signals such as sign-in and cannot wait for a first
    // caller.
    container.Bind<PlayerManager>().WithInterfaces().Eager();
    container.Bind<ClientDeviceManager>().WithInterfaces().Eager();
    DeclareSignals<LoginDidSucceedSignal, LoginDidFailSignal, AccountDidCreateSignal, PlayerDidLevelUpSignal,
                   TutorialDidCompleteSignal, LogoutSignal, PlayerDataWasSetSignal, PlayerMapPatrolInfoDidUpdateSignal>(
        container);
}

} // namespace Tavro
