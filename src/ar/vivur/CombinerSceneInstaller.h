#pragma once

#include "di/Installer.h"

#include <string>

namespace Tavro {

class AirStrike;
class ARGroundPlaneInput;
class ChromaColorManager;
class CombinerARCameraController;
class CombinerInputManager;
class CombatStatIconAssetArchive;
class OffscreenIndicatorIconAssetArchive;
class SerializableAssetContextConfiguration;
class CombinerMainGameView;
class CombinerSceneCamera;
class PeaShooterController;
class PlayerAimController;
class PlayerAttackManager;
class UIWindow;

/// The vivur fight scene's managers: the peer messages, the timeline, the update loop, the ground and the play area,
/// the objects the server spawns with their templates, the fight's state machine and its states, the main view, the
/// scene camera, the effects' factories and the player's aiming.
class CombinerSceneInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<CombinerSceneInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    template <class TArchive>
    static void BindArchive(Container& container, const Ref<SerializableAssetContextConfiguration>& configuration);
    void BindSpawnedObjects(Container& container);

    float m_updatePollFrequencySeconds = 2;
    std::string m_assetBundleName = "combiners/master";
    std::string m_gollomarAssetBundleName = "characters/gollomar";
    std::string m_prefabsAssetBundleName = "combiners/prefabs";
    Ref<Transform> m_pickupsContainer;
    Ref<Transform> m_projectileContainer;
    Ref<Transform> m_enemyContainer;
    Ref<Transform> m_stationContainer;
    Ref<SerializableAssetContextConfiguration> m_vivurAmmoPickupConfiguration;
    Ref<SerializableAssetContextConfiguration> m_combinerProjectileConfiguration;
    Ref<SerializableAssetContextConfiguration> m_combinerProjectilePropConfiguration;
    Ref<SerializableAssetContextConfiguration> m_combinerEnemyConfiguration;
    Ref<SerializableAssetContextConfiguration> m_combinerStationConfiguration;
    Ref<OffscreenIndicatorIconAssetArchive> m_offscreenIconArchive;
    Ref<CombatStatIconAssetArchive> m_statIconArchive;
    Ref<Transform> m_effectContainer;
    Ref<CombinerInputManager> m_combinerInputManager;
    Ref<ChromaColorManager> m_chromaColorManager;
    Ref<CombinerARCameraController> m_aRCameraController;
    Ref<ARGroundPlaneInput> m_aRGroundPlaneInput;
    Ref<PlayerAttackManager> m_playerCombatManager;
    Ref<PlayerAimController> m_playerAimController;
    Ref<UIWindow> m_uiWindow;
    Ref<CombinerMainGameView> m_mainGameView;
    Ref<CombinerSceneCamera> m_sceneCamera;
    Ref<AirStrike> m_airStrike;
    Ref<PeaShooterController> m_peaShooterController;
};

} // namespace Tavro
