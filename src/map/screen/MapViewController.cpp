/*
 * Runs the map's main screen: it wires the buttons and the patrol toggle, shows views and icons to
 * match the camera's state, sends automatic pings and opens the other screens. Loading fills the
 * lookup caches and connects the handlers, and unloading disconnects them. After that, signals and
 * taps drive the changes, mostly through the shared camera state. Several buttons that open
 * screens share one guard, m_buttonTapEnable, which a tap closes and OnUpdate reopens once this
 * screen is on top again.
 */
#include "map/screen/MapViewController.h"

#include "account/api/ftue/IFTUEModalManager.h"
#include "account/api/ftue/PlayerTutorial.h"
#include "account/api/player/IPlayerManager.h"
#include "account/api/profile/IProfileButton.h"
#include "account/api/progression/XpAcceleratorBoost.h"
#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "core/api/permissions/IPermissionsProvider.h"
#include "core/api/scenes/ISceneManager.h"
#include "core/api/scenes/ISceneStateManager.h"
#include "core/api/state/IGameStateManager.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/draw/Image.h"
#include "inventory/api/records/IItemInventoryRecord.h"
#include "map/api/camera/IMapCameraStrategicState.h"
#include "map/api/regions/beacons/IBeaconTemplates.h"
#include "map/api/regions/beacons/IPlayerMapPatrolInfo.h"
#include "map/avatar/MapAvatarController.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/camera/MapCameraController.h"
#include "map/pings/MapPingManager.h"
#include "map/regions/beacons/BeaconsManager.h"
#include "map/regions/beacons/screens/ActiveBeaconScreens.h"
#include "map/regions/beacons/screens/BeaconPatrolScreens.h"
#include "map/settings/MapSettings.h"
#include "missions/api/bounty/IBountyBoardScreen.h"
#include "missions/api/episodes/EpisodeData.h"
#include "missions/api/episodes/IEpisodesManager.h"
#include "missions/api/episodes/IEpisodesScreen.h"
#include "missions/api/narrative/INarrativeManager.h"
#include "missions/api/screens/IMissionsScreen.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIToggle.h"
#include "ui/kit/UIRootView.h"
#include "ui/kit/View.h"
#include "ui/menu/MenuViewController.h"
#include "ui/screens/UIWindow.h"
#include "widgets/xp/XpAcceleratorInfoView.h"

namespace Tavro {

namespace {

/// The automatic pings look again this often while the game is elsewhere.
constexpr float OTHER_STATE_WAIT_SECONDS = 1;

// The buttons are optional fields, so an unset one is skipped here and the callers need no test of
// their own.
void Connect(const Ref<UIButton>& button, Callback<> handler)
{
    if (button)
        button->OnTap() += std::move(handler);
}

void Disconnect(const Ref<UIButton>& button, const Object& owner)
{
    if (button)
        button->OnTap().RemoveAllOf(owner);
}

// Without animation the view changes at once and the seconds are ignored.
void ShowView(Nerin::UIView& view, bool isShown, bool animates, float seconds)
{
    if (!animates) {
        view.SetHidden(!isShown);
        return;
    }
    if (isShown)
        view.FadeIn(seconds);
    else
        view.FadeOut(seconds);
}

} // namespace

void MapViewController::CameraStateToggleableView::Describe(TypeBuilder<CameraStateToggleableView>& type)
{
    type.Field<&CameraStateToggleableView::View>().Field<&CameraStateToggleableView::CameraState>(Optional);
}

void MapViewController::StateSprite::Describe(TypeBuilder<StateSprite>& type)
{
    type.Field<&StateSprite::Sprite>().Field<&StateSprite::On>(Optional);
}

void MapViewController::Describe(TypeBuilder<MapViewController>& type)
{
    // The authored view fields are all optional, and a screen may leave out any of them. Of the
    // injected services, only the episodes, narrative and tutorial modal managers are optional,
    // and each is tested before use; the others are required.
    type.Field<&MapViewController::m_mapRecenterButton>(Optional)
        .Field<&MapViewController::m_lockOrientationButton>(Optional)
        .Field<&MapViewController::m_exitTacticalViewButton>(Optional)
        .Field<&MapViewController::m_pingButton>(Optional)
        .Field<&MapViewController::m_xpAcceleratorButton>(Optional)
        .Field<&MapViewController::m_xpAcceleratorInfoView>(Optional)
        .Field<&MapViewController::m_xpAcceleratorFill>(Optional)
        .Field<&MapViewController::m_xpAcceleratorImageView>(Optional)
        .Field<&MapViewController::m_locationPermissionStatusView>(Optional)
        .Field<&MapViewController::m_lockOrientationIconImage>(Optional)
        .Field<&MapViewController::m_recenterIconImage>(Optional)
        .Field<&MapViewController::m_toggleableViews>(Optional)
        .Field<&MapViewController::m_orientationLockSprites>(Optional)
        .Field<&MapViewController::m_strategicStateSprites>(Optional)
        .Field<&MapViewController::m_viewsToShowForRegionDetails>(Optional)
        .Field<&MapViewController::m_activeBeaconsButton>(Optional)
        .Field<&MapViewController::m_patrolToggle>(Optional)
        .Field<&MapViewController::m_menuButton>(Optional)
        .Field<&MapViewController::m_profileButton>(Optional)
        .Field<&MapViewController::m_chatButton>(Optional)
        .Field<&MapViewController::m_episodeButton>(Optional)
        .Field<&MapViewController::m_bountyBoardButton>(Optional)
        .Field<&MapViewController::m_episodesDisabledTitle>(Optional)
        .Field<&MapViewController::m_episodesDisabledDescription>(Optional)
        .Inject(&MapViewController::m_mapCameraStrategicState)
        .Inject(&MapViewController::m_mapCameraController)
        .Inject(&MapViewController::m_pingManager)
        .Inject(&MapViewController::m_mapSettings)
        .Inject(&MapViewController::m_avatarInfo)
        .Inject(&MapViewController::m_avatarController)
        .Inject(&MapViewController::m_gameStateManager)
        .Inject(&MapViewController::m_sceneManager)
        .Inject(&MapViewController::m_sceneStateManager)
        .Inject(&MapViewController::m_permissionsProvider)
        .Inject(&MapViewController::m_playerManager)
        .Inject(&MapViewController::m_beaconsManager)
        .Inject(&MapViewController::m_uiWindow)
        .Inject(&MapViewController::m_container)
        .Inject(&MapViewController::m_beaconTemplates)
        .Inject(&MapViewController::m_featureGateSettings)
        .Inject(&MapViewController::m_episodesManager, Optional)
        .Inject(&MapViewController::m_narrativeManager, Optional)
        .Inject(&MapViewController::m_ftueModalManager, Optional);
}

void MapViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // The screens that this one opens stand inside it and come from the map's window's templates.
    Inject(m_uiWindow);
    // Several views may share one camera state, so each state keeps a list. The sprite caches
    // below are keyed by a bool and hold at most two entries each.
    for (const CameraStateToggleableView& toggleable : m_toggleableViews)
        m_toggleableViewsCache[toggleable.CameraState].push_back(toggleable.View);
    // A later sprite for the same state replaces an earlier one.
    for (const StateSprite& sprite : m_orientationLockSprites)
        m_orientationSpritesCache[sprite.On] = sprite.Sprite;
    for (const StateSprite& sprite : m_strategicStateSprites)
        m_strategicStateSpritesCache[sprite.On] = sprite.Sprite;
}

void MapViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    Connect(m_mapRecenterButton, {this, &MapViewController::OnRecenter});
    Connect(m_lockOrientationButton, {this, &MapViewController::OnLockOrientation});
    Connect(m_exitTacticalViewButton, {this, &MapViewController::OnExitTacticalView});
    Connect(m_pingButton, {this, &MapViewController::OnPingTapped});
    Connect(m_xpAcceleratorButton, {this, &MapViewController::OnXpAcceleratorTapped});
    Connect(m_activeBeaconsButton, {this, &MapViewController::OnActiveBeaconsTapped});
    Connect(m_chatButton, {this, &MapViewController::OnChatTapped});
    Connect(m_episodeButton, {this, &MapViewController::OnEpisodeTapped});
    Connect(m_bountyBoardButton, {this, &MapViewController::OnBountyBoardTapped});
    Connect(m_menuButton, {this, &MapViewController::OnMenuTapped});
    Connect(m_profileButton, {this, &MapViewController::OnProfileTapped});
    // The toggle has three hooks that work together: the predicate decides whether a change is
    // accepted, OnPatrolToggled handles a changed value, and OnPatrolToggleRejected handles a
    // refusal.
    if (m_patrolToggle) {
        m_patrolToggle->ValueChanged += {this, &MapViewController::OnPatrolToggled};
        m_patrolToggle->ShouldAcceptTogglePredicate = {this, &MapViewController::AcceptsPatrolToggle};
        m_patrolToggle->OnToggleRejected += {this, &MapViewController::OnPatrolToggleRejected};
    }
    // Sets the first state of the warning without a fade: it is hidden when fine location is
    // already authorized. Later changes come through PermissionsDidChangeSignal.
    if (m_locationPermissionStatusView)
        m_locationPermissionStatusView->SetHidden(m_permissionsProvider->IsAuthorized(Permission::FineLocation));
    UpdatePatrolInteractability();
}

void MapViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    // These are the same eleven buttons that ViewDidLoad connects. A button added there has to be
    // added here too, or its handler stays registered after the view has unloaded.
    for (const Ref<UIButton>& button :
         {m_mapRecenterButton, m_lockOrientationButton, m_exitTacticalViewButton, m_pingButton, m_xpAcceleratorButton,
          m_activeBeaconsButton, m_chatButton, m_episodeButton, m_bountyBoardButton, m_menuButton, m_profileButton})
        Disconnect(button, *this);
    if (m_patrolToggle) {
        m_patrolToggle->ValueChanged.RemoveAllOf(*this);
        // The predicate is a single callback and not a list of handlers, so it is cleared by
        // assigning an empty one.
        m_patrolToggle->ShouldAcceptTogglePredicate = {};
        m_patrolToggle->OnToggleRejected.RemoveAllOf(*this);
    }
    if (m_locationPermissionStatusView)
        m_locationPermissionStatusView->SetHidden(true);
}

void MapViewController::ConfigureViews()
{
    // The first layout is applied without animation; later changes arrive by signal and fade.
    ConfigureToggleableViews(
        m_mapCameraStrategicState->StrategicState() ? MapCameraState::StrategicView : MapCameraState::None, false);
    SetOrientationIcon();
    // AutomaticPings uses both waits. It reads the initial delay once, but the interval on every
    // pass, so calling this method again also changes the pace of a loop that is already running.
    m_autoPingInitialWait = m_mapSettings->AutoPingInitialDelay();
    m_autoPingIntervalWait = m_mapSettings->AutoPingInterval();
    // The answer comes through a callback, which tests the button again before touching it. The
    // button is shown only if there is an episode. Without an episodes manager it stays as
    // authored.
    if (m_episodeButton && m_episodesManager)
        m_episodesManager->TryGetEpisodeData({},
                                             {this, [this](const std::optional<EpisodeData>& episode) {
                                                  if (m_episodeButton)
                                                      m_episodeButton->GetSceneObject().SetActive(episode.has_value());
                                              }});
    UpdateXpAccelerator();
}

void MapViewController::ViewIsEnabled()
{
    // Enabling the view opens the tap guard, so a guard that was closed before the view was
    // disabled does not block the first tap afterwards.
    m_buttonTapEnable = true;
    UIViewController::ViewIsEnabled();
    StartRoutine(AutomaticPings());
}

void MapViewController::OnUpdate()
{
    // The icon is turned about its z axis by the camera's angle on every update, so it keeps
    // showing the map's rotation.
    if (m_mapCameraController && m_lockOrientationIconImage)
        m_lockOrientationIconImage->GetTransform().SetLocalEulerAngles(
            {0, 0, m_mapCameraController->CameraRotationAngleInDegrees()});
    // The guard reopens only on the change from covered to top, not on every update. For example,
    // a tap on the menu closes it, the menu covers this screen and m_viewEnable becomes false;
    // when the menu goes, m_viewEnable turns true and taps count again. Reopening on every update
    // would let a second tap through before the first screen has appeared.
    const bool isTop = IsTopView();
    if (isTop != m_viewEnable) {
        if (isTop)
            m_buttonTapEnable = true;
        m_viewEnable = isTop;
    }
}

// Tells whether nothing covers this screen. It looks in three places: the view's own foreground,
// where presented screens stand as children, the siblings drawn after this object, and the root of
// the map's window. A view that is missing or has no foreground counts as covered.
bool MapViewController::IsTopView() const
{
    const Ref<Nerin::View>& view = GetView();
    if (!view || !view->Foreground() || view->Foreground()->ChildCount() > 0)
        return false;
    const Ref<Transform> parent = GetTransform().Parent();
    // The last sibling is the top one. With three children under the parent, this screen has to be
    // at index 2.
    if (parent && GetTransform().SiblingIndex() != parent->ChildCount() - 1)
        return false;
    // The profile button opens its screens in the map's window, not inside this one: were they not counted, the guard
    // that its tap closes would never open again, and the button would answer only once.
    const Ref<Nerin::UIRootView>& root = m_uiWindow ? m_uiWindow->RootView() : Ref<Nerin::UIRootView>();
    if (!root)
        return true;
    const Transform& stack = root->GetTransform();
    // Inactive children do not count, so a screen that is kept in the window but switched off does
    // not hold the guard closed.
    for (int i = 0; i < stack.ChildCount(); ++i) {
        if (stack.GetChild(i).GetSceneObject().IsActiveSelf())
            return false;
    }
    return true;
}

// Pings from the avatar's position, but only while the avatar is in a known region. A missing id
// and an empty one are treated alike, and the ping is dropped without notice.
void MapViewController::Ping(PingActivationType activation)
{
    const std::optional<std::string>& region = m_avatarInfo->CurrentRegionID();
    if (!region || region->empty())
        return;
    m_pingManager->AddPing(PingType::Response, m_avatarController->AvatarPosition(), activation);
}

// Waits for the scene to become active, lets the initial delay pass, and then pings at the set
// interval for as long as the routine runs; the loop has no exit of its own.
Routine MapViewController::AutomaticPings()
{
    co_await WaitUntil(
        [this] { return m_sceneManager && m_sceneStateManager->CurrentSceneState() == SceneState::Active; });
    co_await WaitSeconds(m_autoPingInitialWait);
    for (;;) {
        const GameState state = m_gameStateManager->CurrentState();
        // Outside the two map states the loop pings nothing and looks again after one second.
        // After a return to the map, the next automatic ping therefore comes about a second later
        // at most, without waiting out a whole interval.
        if (state != GameState::Map && state != GameState::FTUEMap) {
            co_await WaitSeconds(OTHER_STATE_WAIT_SECONDS);
            continue;
        }
        Ping(PingActivationType::Auto);
        co_await WaitSeconds(m_autoPingIntervalWait);
    }
}

void MapViewController::ConfigureToggleableViews(MapCameraState state, bool animates)
{
    // A view is shown when the flags authored for it contain the given state. The order of the
    // arguments to HasFlags matters: the view's flags come first and the current state second.
    for (const auto& [cameraState, views] : m_toggleableViewsCache) {
        for (const Ref<Nerin::UIView>& view : views) {
            if (view)
                ShowView(*view, HasFlags(cameraState, state), animates, TOGGLE_FADE_SECONDS);
        }
    }
    // The recenter icon depends on the strategic state as well, so it is refreshed with the views.
    SetRecenterIcon();
}

void MapViewController::SetIcon(const Ref<Image>& icon, const std::map<bool, Ref<Sprite>>& sprites, bool on)
{
    // A state with no sprite leaves the icon showing its previous one, and a screen without the
    // icon is skipped.
    if (const auto found = sprites.find(on); icon && found != sprites.end())
        icon->SetSprite(found->second);
}

void MapViewController::SetOrientationIcon()
{
    SetIcon(m_lockOrientationIconImage, m_orientationSpritesCache,
            m_mapCameraStrategicState->HasStateFlag(MapCameraState::FollowRotation));
}

void MapViewController::SetRecenterIcon()
{
    SetIcon(m_recenterIconImage, m_strategicStateSpritesCache, m_mapCameraStrategicState->StrategicState());
}

// The opposite of OnExitTacticalView: this removes the strategic flag and that one adds it. Both
// set the icon right away and do not wait for a signal.
void MapViewController::OnRecenter()
{
    m_mapCameraStrategicState->RemoveStateFlag(MapCameraState::StrategicView);
    SetRecenterIcon();
}

void MapViewController::OnLockOrientation()
{
    // The flag is switched first, so the icon and the test below see the new value. If the camera
    // was following the rotation, the tap ends that and turns the map back to north; if it was
    // not, following starts and the angle is left alone.
    m_mapCameraStrategicState->ToggleStateFlag(MapCameraState::FollowRotation);
    SetOrientationIcon();
    if (!m_mapCameraStrategicState->HasStateFlag(MapCameraState::FollowRotation))
        m_mapCameraController->ResetToNorth();
}

void MapViewController::OnExitTacticalView()
{
    m_mapCameraStrategicState->AddStateFlag(MapCameraState::StrategicView);
    SetRecenterIcon();
}

void MapViewController::OnXpAcceleratorTapped()
{
    if (m_xpAcceleratorInfoView)
        m_xpAcceleratorInfoView->ToggleVisibility();
}

void MapViewController::UpdateXpAccelerator()
{
    if (!m_xpAcceleratorButton)
        return;
    const bool isApplied = m_playerManager->HasAppliedXpAcceleratorBoost();
    // The button is there only while a boost is applied, and the boost's details are not read
    // without one.
    m_xpAcceleratorButton->GetSceneObject().SetActive(isApplied);
    if (!isApplied)
        return;
    // The fill shows the share of the boost already used. With a capacity of 1000 and 250 XP
    // remaining it is (1000 - 250) / 1000 = 0.75. If more remains than the capacity, the result
    // would be negative and is raised to 0.
    const XpAcceleratorBoost& boost = m_playerManager->AppliedXpBoost();
    if (m_xpAcceleratorImageView)
        m_xpAcceleratorImageView->SetImage(boost.XpBoostType);
    // A boost of no capacity leaves the fill as it was.
    if (m_xpAcceleratorFill && boost.Capacity >= 1)
        m_xpAcceleratorFill->SetFillAmount(
            std::max(static_cast<float>(boost.Capacity - boost.RemainingXp) / static_cast<float>(boost.Capacity), 0.f));
}

void MapViewController::OnSignalFired(const MapCameraTacticalStateDidChangeSignal& signal)
{
    ConfigureToggleableViews(signal.CurrentState, true);
}

void MapViewController::OnSignalFired(const MapCameraStateDidChangeSignal& signal)
{
    // Other camera flags change through this signal too, so the icon is set only when the follow
    // flag differs between the two states.
    if (HasFlags(signal.PreviousState, MapCameraState::FollowRotation)
        != HasFlags(signal.CurrentState, MapCameraState::FollowRotation))
        SetOrientationIcon();
}

void MapViewController::OnSignalFired(const DidShowMapRegionDetailsUISignal& signal)
{
    if (signal.RegionID.empty())
        return;
    for (const Ref<Nerin::UIView>& view : m_viewsToShowForRegionDetails) {
        if (view)
            view->FadeIn(TOGGLE_FADE_SECONDS);
    }
}

void MapViewController::OnSignalFired(const DidCloseMapRegionDetailsUISignal& signal)
{
    // In the strategic state these views stay up after the details close, so only a close outside
    // it fades them out. A signal without a region is ignored, as it is on opening.
    if (signal.RegionID.empty() || m_mapCameraStrategicState->StrategicState())
        return;
    for (const Ref<Nerin::UIView>& view : m_viewsToShowForRegionDetails) {
        if (view)
            view->FadeOut(TOGGLE_FADE_SECONDS);
    }
}

void MapViewController::OnSignalFired(const TinkrelDidCollectSignal& /*signal*/)
{
    // The camera flag is set before this object is switched off, and the finish handler undoes the
    // two steps in reverse order.
    m_mapCameraStrategicState->AddStateFlag(MapCameraState::ViewingTinkrelCollection);
    GetSceneObject().SetActive(false);
}

void MapViewController::OnSignalFired(const TinkrelCollectionDidFinishSignal& /*signal*/)
{
    // This handler is what brings the screen back, so the signal has to reach it while its own
    // object is inactive.
    GetSceneObject().SetActive(true);
    m_mapCameraStrategicState->RemoveStateFlag(MapCameraState::ViewingTinkrelCollection);
}

void MapViewController::OnSignalFired(const PermissionsDidChangeSignal& signal)
{
    // Changes to other permissions are ignored. The warning fades in when fine location is lost
    // and out when it is granted.
    if (signal.Permission == Permission::FineLocation && m_locationPermissionStatusView)
        ShowView(*m_locationPermissionStatusView, !signal.IsAuthorized, true, PERMISSION_FADE_SECONDS);
}

// The ways to other screens.

bool MapViewController::TakeButtonTap()
{
    // Returns the guard's old value and closes it in one step. The first tap gets true, and
    // further taps get false until the guard is opened again.
    return std::exchange(m_buttonTapEnable, false);
}

void MapViewController::OnChatTapped()
{
    if (!TakeButtonTap() || !m_narrativeManager)
        return;
    // The answer arrives in a callback, and the screen is presented only then. The guard is
    // already closed in the meantime, so a second tap cannot open the screen twice. A player with
    // a completed mission lands on the missions tab, others on the chat tab.
    m_narrativeManager->HasAnyCompletedMission(
        {this,
         [this](bool hasCompleted) {
             const auto tab =
                 hasCompleted ? IMissionsScreen::MessageTabs::Missions : IMissionsScreen::MessageTabs::Chat;
             Present<IMissionsScreen>(
                 true, {this, [tab](IMissionsScreen& screen) { screen.Prepare(static_cast<int>(tab)); }});
         }},
        false);
}

void MapViewController::OnEpisodeTapped()
{
    // The gate is asked first, so that a disabled episode answers every tap.
    if (m_featureGateSettings->IsEpisodesFeatureDisabled()) {
        OnAccessingDisabledFeatureModal(m_episodesDisabledTitle, m_episodesDisabledDescription);
        return;
    }
    if (!TakeButtonTap())
        return;
    Present<IEpisodesScreen>(true, {this, [](IEpisodesScreen& screen) { screen.Prepare({}); }});
}

void MapViewController::OnMenuTapped()
{
    if (TakeButtonTap())
        Present<MenuViewController>(true);
}

void MapViewController::OnProfileTapped()
{
    // Without its portrait component the guard stays closed until the screen is the top view again.
    if (!TakeButtonTap())
        return;
    // A refused level-up opens no screen, so nothing else would reopen the guard while the map stays on top.
    if (const Ref<IProfileButton> profile = m_profileButton->GetComponent<IProfileButton>())
        profile->Tap({this, [this] { m_buttonTapEnable = true; }});
}

void MapViewController::OnBountyBoardTapped()
{
    if (TakeButtonTap())
        Present<IBountyBoardScreen>(true);
}

// Beacons and patrols.

void MapViewController::OfferBeaconsTutorial()
{
    // The tutorial manager is optional, and without it the beacon actions simply go on with no
    // tutorial offer.
    if (m_ftueModalManager)
        m_ftueModalManager->TryShowJIT(PlayerTutorialType::FirstBeaconsInteraction, {}, nullptr);
}

void MapViewController::OnActiveBeaconsTapped()
{
    Present<ActiveBeaconsViewController>(true);
    OfferBeaconsTutorial();
}

bool MapViewController::AcceptsPatrolToggle(bool isOn) const
{
    // Switching off is accepted at all times; only switching on asks whether the player can
    // patrol.
    return !isOn || m_beaconsManager->CanPatrol();
}

void MapViewController::OnPatrolToggleRejected(bool)
{
    // Prepare gets no callback here, unlike in OnPatrolToggled: the change was refused, so there
    // is no toggle value to put back.
    m_uiWindow->PresentWith<BeaconPatrolStartViewController>(
        *m_container, true, {this, [](BeaconPatrolStartViewController& screen) { screen.Prepare(); }});
    OfferBeaconsTutorial();
}

void MapViewController::OnPatrolToggled(bool isOn)
{
    // A toggle that already agrees with the player's patrol info has nothing to change, so it
    // opens no screen and sends no request. Without any info the change is handled as a new one.
    const auto patrol = m_playerManager->PatrolInfo();
    if (patrol && isOn == patrol->IsPatrolEnabled())
        return;
    // Switching off takes effect at once. Switching on only opens the start screen, and patrol is
    // not enabled here; the screen is given ResetPatrolToggle so that it can return the toggle to
    // off.
    if (!isOn) {
        m_playerManager->SetMapPatrolEnabled(false);
    } else {
        Present<BeaconPatrolStartViewController>(true,
                                                 {this, [this](BeaconPatrolStartViewController& screen) {
                                                      screen.Prepare({this, &MapViewController::ResetPatrolToggle});
                                                  }});
    }
    OfferBeaconsTutorial();
}

void MapViewController::ResetPatrolToggle()
{
    if (m_patrolToggle)
        m_patrolToggle->SetToggleValue(false, false);
}

// Works in one direction only: it switches the toggle off when the player can no longer patrol,
// and does not switch it on when patrolling becomes possible again.
void MapViewController::UpdatePatrolInteractability()
{
    if (m_patrolToggle && !m_beaconsManager->CanPatrol() && m_patrolToggle->IsOn())
        m_patrolToggle->SetToggleValue(false, true);
}

void MapViewController::OnSignalFired(const ItemRecordDidUpdateSignal& signal)
{
    // Only the item type that the beacon settings name for patrol mode can affect the toggle, so
    // updates to other items, and signals without a record, are passed over.
    if (signal.ItemRecord && signal.ItemRecord->ItemType() == m_beaconTemplates->Settings().MapPatrolModeBeaconItemType)
        UpdatePatrolInteractability();
}

void MapViewController::OnSignalFired(const PlayerMapPatrolInfoDidUpdateSignal& signal)
{
    // Brings the toggle into line with the patrol state that the signal reports. Nothing happens
    // without a toggle or patrol info, or while the beacons feature is unavailable.
    if (!m_patrolToggle || !signal.PatrolInfo || !m_featureGateSettings->IsFeatureAvailable(FeatureGate::Beacons))
        return;
    const bool isEnabled = signal.PatrolInfo->IsPatrolEnabled();
    // The value is set only when it differs, so a report of the state already shown leaves the
    // toggle alone.
    if (m_patrolToggle->IsOn() != isEnabled)
        m_patrolToggle->SetToggleValue(isEnabled, false);
}

} // namespace Tavro
