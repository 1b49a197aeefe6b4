#pragma once

#include "inventory/api/InventorySignals.h"
#include "map/api/camera/MapCameraState.h"
#include "map/pings/PingInfo.h"
#include "signals/DeviceSignals.h"
#include "signals/ISignalListener.h"
#include "signals/MapSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/TemplateSignals.h"
#include "signals/UISignals.h"
#include "ui/kit/UIView.h"
#include "ui/screens/UIViewController.h"

#include <map>
#include <vector>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Tavro {

class BeaconsManager;
class IBeaconTemplates;
class IEpisodesManager;
class IFTUEModalManager;
class INarrativeManager;
class IGameStateManager;
class IGlobalGameFeatureGateSettings;
class IPlayerManager;
class IMapCameraStrategicState;
class IPermissionsProvider;
class IPlayerAvatarInfo;
class ISceneManager;
class ISceneStateManager;
class MapAvatarController;
class MapCameraController;
class MapPingManager;
class MapSettings;
class UIButton;
class UIToggle;
class UIWindow;
class XpAcceleratorImageView;
class XpAcceleratorInfoView;

/// The heads-up screen over the map: the ways to the missions and chats and to the episode, the camera's buttons with
/// a compass needle, the ping button, the beacons and the patrol switch, the badge of the player's experience
/// accelerator, the warning while the phone's precise location is not allowed, and the automatic pings around the
/// avatar.
class MapViewController final : public UIViewController,
                                public ISignalListener<MapCameraTacticalStateDidChangeSignal>,
                                public ISignalListener<MapCameraStateDidChangeSignal>,
                                public ISignalListener<DidShowMapRegionDetailsUISignal>,
                                public ISignalListener<DidCloseMapRegionDetailsUISignal>,
                                public ISignalListener<TinkrelDidCollectSignal>,
                                public ISignalListener<TinkrelCollectionDidFinishSignal>,
                                public ISignalListener<PermissionsDidChangeSignal>,
                                public ISignalListener<XpAcceleratorsDidApplySignal>,
                                public ISignalListener<PlayerDataWasSetSignal>,
                                public ISignalListener<ItemRecordDidUpdateSignal>,
                                public ISignalListener<PlayerMapPatrolInfoDidUpdateSignal>,
                                public ISignalListener<GameMasterTemplateDidUpdateSignal<IBeaconTemplates>> {
public:
    /// Views shown in the views whose camera state holds every bit of theirs.
    struct CameraStateToggleableView {
        static void Describe(TypeBuilder<CameraStateToggleableView>& type);

        Ref<Nerin::UIView> View;
        MapCameraState CameraState = MapCameraState::None;
    };

    struct StateSprite {
        static void Describe(TypeBuilder<StateSprite>& type);

        Ref<Engine::Sprite> Sprite;
        bool On = false;
    };

    static constexpr float TOGGLE_FADE_SECONDS = 0.2f;
    static constexpr float PERMISSION_FADE_SECONDS = 0.44f;

    static void Describe(TypeBuilder<MapViewController>& type);

    /// Pings around the avatar once its region is known.
    void Ping(PingActivationType activation);

    void OnSignalFired(const MapCameraTacticalStateDidChangeSignal& signal) override;
    void OnSignalFired(const MapCameraStateDidChangeSignal& signal) override;
    void OnSignalFired(const DidShowMapRegionDetailsUISignal& signal) override;
    void OnSignalFired(const DidCloseMapRegionDetailsUISignal& signal) override;
    void OnSignalFired(const TinkrelDidCollectSignal& signal) override;
    void OnSignalFired(const TinkrelCollectionDidFinishSignal& signal) override;
    void OnSignalFired(const PermissionsDidChangeSignal& signal) override;
    void OnSignalFired(const XpAcceleratorsDidApplySignal& /*signal*/) override { UpdateXpAccelerator(); }
    void OnSignalFired(const PlayerDataWasSetSignal& /*signal*/) override { UpdateXpAccelerator(); }
    void OnSignalFired(const ItemRecordDidUpdateSignal& signal) override;
    void OnSignalFired(const PlayerMapPatrolInfoDidUpdateSignal& signal) override;
    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<IBeaconTemplates>& /*signal*/) override
    {
        UpdatePatrolInteractability();
    }

private:
    void ViewWillLoad() override;
    void ViewDidLoad() override;
    void ViewIsEnabled() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnUpdate() override;
    bool IsTopView() const;
    void ConfigureToggleableViews(MapCameraState state, bool animates);
    void SetOrientationIcon();
    void SetRecenterIcon();
    static void SetIcon(const Ref<Engine::Image>& icon, const std::map<bool, Ref<Engine::Sprite>>& sprites, bool on);
    void OnRecenter();
    void OnLockOrientation();
    void OnExitTacticalView();
    void OnPingTapped() { Ping(PingActivationType::Manual); }
    void OnXpAcceleratorTapped();
    void UpdateXpAccelerator();
    Routine AutomaticPings();
    void OnActiveBeaconsTapped();
    /// Closes the guard of the buttons that open screens; false while it is closed.
    bool TakeButtonTap();
    void OnChatTapped();
    void OnEpisodeTapped();
    void OnBountyBoardTapped();
    void OnMenuTapped();
    void OnProfileTapped();
    void OfferBeaconsTutorial();
    bool AcceptsPatrolToggle(bool isOn) const;
    void OnPatrolToggleRejected(bool isOn);
    void OnPatrolToggled(bool isOn);
    /// Switches the patrol off again, without a word to the toggle's listeners, when its offer is turned down.
    void ResetPatrolToggle();
    void UpdatePatrolInteractability();

    Ref<UIButton> m_mapRecenterButton;
    Ref<UIButton> m_lockOrientationButton;
    Ref<UIButton> m_exitTacticalViewButton;
    Ref<UIButton> m_pingButton;
    Ref<UIButton> m_xpAcceleratorButton;
    Ref<UIButton> m_activeBeaconsButton;
    Ref<UIButton> m_menuButton;
    Ref<UIButton> m_profileButton;
    Ref<UIButton> m_chatButton;
    Ref<UIButton> m_episodeButton;
    Ref<UIButton> m_bountyBoardButton;
    std::string m_episodesDisabledTitle = "ID_MODAL_TITLE_DISABLE_EPISODES";
    std::string m_episodesDisabledDescription = "ID_MODAL_DESCRIPTION_DISABLE_EPISODES";
    Ref<UIToggle> m_patrolToggle; ///< Patrol mode, on while the player patrols.
    Ref<XpAcceleratorInfoView> m_xpAcceleratorInfoView;
    Ref<Engine::Image> m_xpAcceleratorFill; ///< Filled to the used part of the accelerator.
    Ref<XpAcceleratorImageView> m_xpAcceleratorImageView;
    Ref<Nerin::UIView> m_locationPermissionStatusView;
    Ref<Engine::Image> m_lockOrientationIconImage;
    Ref<Engine::Image> m_recenterIconImage;
    std::vector<CameraStateToggleableView> m_toggleableViews;
    std::vector<StateSprite> m_orientationLockSprites;
    std::vector<StateSprite> m_strategicStateSprites;
    std::vector<Ref<Nerin::UIView>> m_viewsToShowForRegionDetails;

    Ref<IMapCameraStrategicState> m_mapCameraStrategicState;
    Ref<MapCameraController> m_mapCameraController;
    Ref<MapPingManager> m_pingManager;
    Ref<MapSettings> m_mapSettings;
    Ref<IPlayerAvatarInfo> m_avatarInfo; ///< Its region is the one the avatar's tracker found.
    Ref<MapAvatarController> m_avatarController;
    Ref<IGameStateManager> m_gameStateManager;
    Ref<ISceneManager> m_sceneManager;
    Ref<ISceneStateManager> m_sceneStateManager;
    Ref<IPermissionsProvider> m_permissionsProvider;
    Ref<IPlayerManager> m_playerManager;
    Ref<BeaconsManager> m_beaconsManager;
    Ref<UIWindow> m_uiWindow;       ///< The map's: the templates of the screens that this one opens.
    Ref<Di::Container> m_container; ///< The map's, for the patrol's offer that the window shows.
    Ref<IBeaconTemplates> m_beaconTemplates;
    Ref<IGlobalGameFeatureGateSettings> m_featureGateSettings;
    Ref<IEpisodesManager> m_episodesManager;
    Ref<INarrativeManager> m_narrativeManager;
    Ref<IFTUEModalManager> m_ftueModalManager;

    std::map<MapCameraState, std::vector<Ref<Nerin::UIView>>> m_toggleableViewsCache;
    std::map<bool, Ref<Engine::Sprite>> m_orientationSpritesCache;
    std::map<bool, Ref<Engine::Sprite>> m_strategicStateSpritesCache;
    bool m_viewEnable = false;
    bool m_buttonTapEnable = false;
    float m_autoPingInitialWait = 0;
    float m_autoPingIntervalWait = 0;
};

} // namespace Tavro
