#include "ar/vivur/CombinerSceneInstaller.h"

#include "ar/vivur/CombinerGameStates.h"
#include "ar/vivur/CombinerInteractionManager.h"
#include "ar/vivur/CombinerMainGameView.h"
#include "ar/vivur/CombinerP2PService.h"
#include "ar/vivur/CombinerSceneCamera.h"
#include "ar/vivur/VivurCombatActionHandler.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/ARSignals.h"
#include "signals/CombinerSignals.h"
#include "signals/SignalBusInstaller.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void CombinerSceneInstaller::Describe(TypeBuilder<CombinerSceneInstaller>& type)
{
    using Self = CombinerSceneInstaller;
    type.Field<&Self::m_updatePollFrequencySeconds>(Optional)
        .Field<&Self::m_uiWindow>(Optional)
        .Field<&Self::m_mainGameView>(Optional)
        .Field<&Self::m_sceneCamera>(Optional);
}

void CombinerSceneInstaller::InstallBindings(Container& container)
{
    container.Bind<CombinerP2PService>().WithInterfaces().AsOwnClass().OnlyFor<CombinerInteractionManager>();
    container.Bind<VivurCombatActionHandler>().WithInterfaces().AsOwnClass();
    container.Bind<CombinerCombatDamageHandler>().WithInterfaces().AsOwnClass();
    container.Bind<CombinerInteractionManager>(m_updatePollFrequencySeconds).WithInterfaces().AsOwnClass().Eager();
    if (m_uiWindow)
        container.BindInstance(m_uiWindow).AsOwnClass().Queued();
    if (m_mainGameView)
        container.BindInstance(m_mainGameView).AsOwnClass().Queued();
    if (m_sceneCamera)
        container.BindInstance(m_sceneCamera).AsOwnClass().Queued();
    DeclareSignals<GroundPlaneDidUpdateSignal, CombinerCombatTurretAimUpdate, CombinerDidPlaceTurretBeaconSignal,
                   PlayerBoundsDidUpdateSignal, PlayerBoundsStateDidChangeSignal, ARDidBeginMarkerScanSignal>(
        container);
    container.Bind<CombinerGameStateManager>().WithInterfaces().AsOwnClass().Eager();
    container.Bind<InitializeCombinerGameState>().WithInterfaces().OnlyFor<CombinerGameStateManager>();
    container.Bind<ARSetupCombinerGameState>().WithInterfaces().OnlyFor<CombinerGameStateManager>();
    container.Bind<HostCombatSetupCombinerGameState>().WithInterfaces().OnlyFor<CombinerGameStateManager>();
    container.Bind<InCombatCombinerGameState>().WithInterfaces().OnlyFor<CombinerGameStateManager>();
    container.Bind<WinCombinerGameState>().WithInterfaces().OnlyFor<CombinerGameStateManager>();
    container.Bind<LoseCombinerGameState>().WithInterfaces().OnlyFor<CombinerGameStateManager>();
    container.Bind<LeaveCombinerGameState>().WithInterfaces().AsOwnClass().OnlyFor<CombinerGameStateManager>();
}

} // namespace Tavro
