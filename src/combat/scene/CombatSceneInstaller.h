#pragma once

#include "combat/playback/CombatActionManager.h"
#include "di/Installer.h"

namespace Engine {
class Camera;
class CameraBlender;
} // namespace Engine

namespace Tavro {

class Combatant;
class CombatantTimelineBindingsAsset;
class CombatantTinkrel;
class CombatantsManager;
class CombatantSpawnManager;
class CombatStatIconAssetArchive;
class EffectPopupController;
class IMapCameraStrategicState;
class StatusEffectView;

/// What both combat scenes author and bind: the playback, the combatants and their factories, the cut-scenes'
/// processing and the status-effect icons.
class CombatSceneInstallerBase : public InstallerComponent {
public:
    static void Describe(TypeBuilder<CombatSceneInstallerBase>& type);

protected:
    void BindPlayback(Container& container);
    void BindCombatants(Container& container);
    void BindFactories(Container& container);
    void BindGlobalEffectParent(Container& container);

    Ref<Combatant> m_combatantPrefab;
    Ref<CombatantTinkrel> m_combatantTinkrelPrefab;
    Ref<CombatantsManager> combatantsManagerPrefab;
    Ref<CombatantSpawnManager> combatantSpawnManager;
    CombatActionSettings m_actionSettings;
    Ref<CombatantTimelineBindingsAsset> m_defaultCombatantTimelineBindings;
    std::string m_playerTrackGroupName = "Player";
    std::string m_npcTrackGroupName = "NPC";
    Ref<StatusEffectView> m_statusEffectViewPrefab;
    Ref<Transform> m_globalEffectParentTransform; ///< The common parent of the scene's effects.
};

/// Fills the combat scene's container: the playback, the combatants and their factories, the cut-scenes' processing,
/// the status-effect icons and the popups. The fight's own services come from the combat context above it.
class CombatSceneInstaller final : public CombatSceneInstallerBase {
public:
    static void Describe(TypeBuilder<CombatSceneInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<EffectPopupController> m_effectPopupController;
    Ref<CombatStatIconAssetArchive> m_combatStatIconArchive;
    /// The map camera's input, when the scene holds one: bound as its own class with its interfaces.
    Ref<IMapCameraStrategicState> m_mapCameraInputHandler;
};

/// Binds the combat scene's camera and the brain that blends its virtual cameras.
class CombatCameraInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<CombatCameraInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<Engine::Camera> m_camera;
    Ref<Engine::CameraBlender> m_brain;
};

} // namespace Tavro
