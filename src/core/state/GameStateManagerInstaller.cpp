/*
 * Binds the state manager by its interfaces alone, so that users depend on IGameStateManager and
 * not on the class, and declares the three signals that the manager fires.
 */
#include "core/state/GameStateManagerInstaller.h"

#include "core/state/GameStateManager.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/GameStateSignals.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void GameStateManagerInstaller::Describe(TypeBuilder<GameStateManagerInstaller>& type)
{
    type.NoMembers();
}

void GameStateManagerInstaller::InstallBindings(Container& container)
{
    container.Bind<GameStateManager>().InterfacesOnly().Eager();
    DeclareSignals<GameStateDidChangeSignal, GameStateWillChangeSignal, GameStateDidHardResetSignal>(container);
}

} // namespace Tavro
