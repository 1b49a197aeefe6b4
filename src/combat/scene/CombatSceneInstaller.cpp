/*
 * Registers with the container what a combat scene needs, taken from the references and settings
 * authored on the installer components. The base class splits the work into protected steps and
 * leaves it to a concrete installer to call them; CombatSceneInstaller runs playback, combatants
 * and factories, and adds its own icons, popups, signals and map camera input between and after
 * them. The factories step leans on the combatants step, since one of its bindings is read from
 * the bound CombatantsManager. The camera pair is bound by a separate component that shares no
 * state with the others.
 */
#include "combat/scene/CombatSceneInstaller.h"

#include "assets/archives/CombatArchives.h"
#include "combat/api/CombatSignals.h"
#include "combat/api/CombatantSignals.h"
#include "combat/combatants/CombatCharacterAnimationController.h"
#include "combat/combatants/Combatant.h"
#include "combat/combatants/CombatantSpawnSlot.h"
#include "combat/combatants/CombatantTinkrel.h"
#include "combat/combatants/CombatantsManager.h"
#include "combat/effects/popups/EffectPopupController.h"
#include "combat/playback/actions/CombatActionList.h"
#include "combat/scene/CombatTimelines.h"
#include "combat/screens/CombatUI.h"
#include "combat/views/hud/StatusEffectView.h"
#include "core/effects/EffectFactory.h"
#include "di/Container.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/api/camera/IMapCameraStrategicState.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/models/CharacterFactory.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void CombatSceneInstallerBase::Describe(TypeBuilder<CombatSceneInstallerBase>& type)
{
    // The two track group names start as "Player" and "NPC" in the header, so they can be left out
    // of the authored data.
    type.Field<&CombatSceneInstallerBase::m_combatantPrefab>()
        .Field<&CombatSceneInstallerBase::m_combatantTinkrelPrefab>()
        .Field<&CombatSceneInstallerBase::combatantsManagerPrefab>()
        .Field<&CombatSceneInstallerBase::combatantSpawnManager>()
        .Field<&CombatSceneInstallerBase::m_actionSettings>(Optional)
        .Field<&CombatSceneInstallerBase::m_defaultCombatantTimelineBindings>(Optional)
        .Field<&CombatSceneInstallerBase::m_playerTrackGroupName>(Optional)
        .Field<&CombatSceneInstallerBase::m_npcTrackGroupName>(Optional)
        .Field<&CombatSceneInstallerBase::m_statusEffectViewPrefab>()
        .Field<&CombatSceneInstallerBase::m_globalEffectParentTransform>(Optional);
}

void CombatSceneInstallerBase::BindPlayback(Container& container)
{
    container.Bind<CombatActionManager>(m_actionSettings).WithInterfaces().AsOwnClass().Eager();
}

void CombatSceneInstallerBase::BindCombatants(Container& container)
{
    container.Bind<CombatActionList>().WithInterfaces().AsOwnClass();
    container.Bind<CombatUI>();
    container.BindCopyOf(combatantsManagerPrefab, &GetTransform()).WithInterfaces().AsOwnClass().Eager();
    container.BindInstance(combatantSpawnManager).WithInterfaces().AsOwnClass().Eager();
    // Without the authored asset an empty set is bound, so a consumer that asks for the bindings
    // still finds a value.
    container.BindValue(m_defaultCombatantTimelineBindings ? m_defaultCombatantTimelineBindings->Bindings()
                                                           : CombatantTimelineBindings());
    // The NPC name goes first, as in the processor's constructor. Both are strings, so swapping
    // them would compile and mute the wrong side's tracks. A copy in each sub-container lets the
    // processor's optional injections come from that container.
    container.Bind<CombatTimelineProcessor>(m_npcTrackGroupName, m_playerTrackGroupName).CopiedIntoSubContainers();
    container.BindInstance(m_statusEffectViewPrefab);
    BindGlobalEffectParent(container);
}

void CombatSceneInstallerBase::BindFactories(Container& container)
{
    // The template has the same type as a live combatant. Unrestricted, it would also be offered
    // to others that ask for a Combatant, such as CombatTimelineProcessor.
    container.BindInstance(m_combatantPrefab).OnlyFor<Combatant::FactoryImpl>();
    // Gives the combatant factory the manager's transform. The restriction keeps this very general
    // type from answering other requests for a Transform.
    container.Bind<Transform>()
        .FromGetter<CombatantsManager>([](CombatantsManager& manager) { return Ref(&manager.GetTransform()); })
        .OnlyFor<Combatant::FactoryImpl>();
    container.Bind<Combatant::FactoryImpl>().As<Combatant::Factory>();
    // Restricted for the same reason as the combatant template: the processor also asks for a
    // CombatantTinkrel.
    container.BindInstance(m_combatantTinkrelPrefab).OnlyFor<CombatantTinkrel::FactoryImpl>();
    container.Bind<CharacterFactoryImpl<CombatCharacterPrefabArchive>>().As<CharacterFactory>();
    container.Bind<StatusEffectView::FactoryImpl>().As<StatusEffectView::Factory>();
}

void CombatSceneInstallerBase::BindGlobalEffectParent(Container& container)
{
    if (m_globalEffectParentTransform)
        container.BindInstance(m_globalEffectParentTransform).WithId(std::string(EffectFactory::GlobalEffectParentID));
}

void CombatSceneInstaller::Describe(TypeBuilder<CombatSceneInstaller>& type)
{
    type.Field<&CombatSceneInstaller::m_effectPopupController>()
        .Field<&CombatSceneInstaller::m_combatStatIconArchive>()
        .Field<&CombatSceneInstaller::m_mapCameraInputHandler>(Optional);
}

void CombatSceneInstaller::InstallBindings(Container& container)
{
    BindPlayback(container);
    container.Bind<CombatReactionAnimationHelper>();
    BindCombatants(container);
    container.BindInstance(m_combatStatIconArchive).WithInterfaces().AsOwnClass();
    BindFactories(container);
    // CombatInfoViewController listens to the first two; the session state signal it also hears is
    // not declared by this installer.
    DeclareSignals<CombatantStatsDidUpdateSignal, CombatantDidSpawnSignal,
                   CombatBackgroundCharacterIntroDidTriggerSignal>(container);
    container.BindInstance(m_effectPopupController);
    if (m_mapCameraInputHandler)
        container.BindInstance(m_mapCameraInputHandler).WithInterfaces().AsOwnClass();
}

void CombatCameraInstaller::Describe(TypeBuilder<CombatCameraInstaller>& type)
{
    type.Field<&CombatCameraInstaller::m_camera>().Field<&CombatCameraInstaller::m_brain>();
}

void CombatCameraInstaller::InstallBindings(Container& container)
{
    container.BindInstance(m_camera);
    // CombatTimelineProcessor asks for this type to bind camera tracks. The request is optional
    // there, so without this binding those tracks keep what they had.
    container.BindInstance(m_brain);
}

} // namespace Tavro
