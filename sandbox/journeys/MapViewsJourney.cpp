#include "characters/buddy/BuddyBot.h"
#include "characters/screens/BotLoadoutViewController_V2.h"
#include "combat/precombat/PreCombatViewController.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/api/space/IMapManager.h"
#include "map/avatar/MapAvatarController.h"
#include "map/camera/CameraInputHandlers.h"
#include "map/camera/MapCameraController.h"
#include "map/camera/MapCameraInputHandler.h"
#include "map/regions/characters/MapCharacterData.h"
#include "missions/bounty/BountyBoardScreens.h"
#include "missions/episodes/EpisodesViewController.h"
#include "missions/screens/MissionsViewController.h"
#include "protocol/map/MapObject.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/journeys/MapScreen.h"
#include "signals/SignalBus.h"

namespace Sandbox {

namespace {

using Tavro::LatLng;
using Tavro::MapCameraState;
using Tavro::TouchCameraPanInputHandler;

constexpr double METRES_PER_DEGREE = 111'320;
/// Far enough that the map's origin moves under the view.
constexpr double PAN_METERS = 6000;
/// Back within the city's survey, which reaches some 1,400 m north of home in San Francisco, and not so near home
/// that the origin moves again.
constexpr double BACK_METERS = 1000;
/// Within the buddy's roaming area, in world units.
constexpr float BESIDE = 20;
/// How near the avatar must stand to its place on the ground, in world units, after the origin moved. The avatar
/// walks only while it is farther than its sensitivity (one unit in the options) from the phone's place, so it may
/// come to rest anywhere within that.
constexpr float LINED_UP = 1.05f;

Vector3 PanAnchor()
{
    return Scenes::FindComponent<Tavro::MapCameraController>()->PanAnchor()->Position();
}

/// One drag of the ground down the screen, which moves the view north; it stays below the region's strip and bars,
/// since a finger that comes over the screen's views lets the map go.
void DragNorth(Journey& journey, double seconds)
{
    const Vector2 size = Screen::Size();
    journey.DragAt({size.x / 2, size.y * 0.85f}, {size.x / 2, size.y * 0.4f}, seconds);
}

/// The same, up the screen: the view moves south.
void DragSouth(Journey& journey, double seconds)
{
    const Vector2 size = Screen::Size();
    journey.DragAt({size.x / 2, size.y * 0.4f}, {size.x / 2, size.y * 0.85f}, seconds);
}

void WaitForRest(Journey& journey)
{
    const Ref<TouchCameraPanInputHandler> pan = Scenes::FindComponent<TouchCameraPanInputHandler>();
    journey.WaitFor("the view to come to rest",
                    [&] { return pan->CurrentState() == TouchCameraPanInputHandler::State::Idle; });
}

void DragAndCoast(Journey& journey)
{
    const Ref<TouchCameraPanInputHandler> pan = Scenes::FindComponent<TouchCameraPanInputHandler>();
    const Vector3 before = PanAnchor();
    // A short flick across: a long one coasts past the city's ground. Seen from above, the screen's top stands at the
    // north end of the city's survey, and a view taken north would show the bare ground beyond it.
    const Vector2 size = Screen::Size();
    journey.DragAt({size.x * 0.4f, size.y * 0.85f}, {size.x * 0.6f, size.y * 0.85f}, 0.2);
    journey.RunFrames(2);
    const Vector3 released = PanAnchor();
    journey.Expect(Distance(before, released) > 1, "the drag to move the view");
    journey.Expect(pan->CurrentState() == TouchCameraPanInputHandler::State::Coasting, "the view to coast on");
    journey.WaitFor("the view to come to rest",
                    [&] { return pan->CurrentState() == TouchCameraPanInputHandler::State::Idle; });
    journey.Expect(Distance(released, PanAnchor()) > 0.5f, "the view to coast past where the finger let go");
    // The view came to rest over ground whose tiles it has only now asked for.
    FirstLaunch::WaitForTheTown(journey);
    const double north = (MapScreen::Resolve<Tavro::IMapManager>()->WorldToGeoPosition(PanAnchor()).Latitude
                          - DeviceLocation::Home().Latitude)
                         * METRES_PER_DEGREE;
    journey.Expect(north < BACK_METERS, fmt::format("the view to rest over the city, not {:.0f} m north", north));
    journey.Screenshot("dragged");
}

/// Drags north until the view stands some 6 km from home: on the way the map moves its origin, and the avatar must
/// still stand on its place on the ground.
void PanFarAway(Journey& journey)
{
    const Ref<Tavro::IMapManager> map = MapScreen::Resolve<Tavro::IMapManager>();
    const LatLng home{DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude};
    const auto metersFromHome = [&] {
        const LatLng there = map->WorldToGeoPosition(PanAnchor());
        return (there.Latitude - home.Latitude) * METRES_PER_DEGREE;
    };
    const Tavro::Vector3D offsetBefore = map->MapSpaceOffset();
    // Each drag moves the view about as far, also the one in which the origin moves.
    std::optional<double> firstStep;
    for (int drag = 0; drag < 60 && metersFromHome() < PAN_METERS; ++drag) {
        const double before = metersFromHome();
        DragNorth(journey, 0.5);
        const double step = metersFromHome() - before;
        journey.Expect(
            step < 2 * firstStep.value_or(step),
            fmt::format("a drag to move the view some {:.0f} m, not {:.0f} m", firstStep.value_or(step), step));
        firstStep = firstStep.value_or(step);
    }
    journey.Expect(metersFromHome() >= PAN_METERS,
                   fmt::format("the view to reach 6 km north of home, not {:.0f} m", metersFromHome()));
    journey.RunSeconds(2);
    journey.Expect(map->MapSpaceOffset() != offsetBefore, "the map to move its origin under the far view");
    // The view may still be coasting, and the origin move again: the avatar follows the phone's place in the frame
    // after each move.
    const Ref<TouchCameraPanInputHandler> pan = Scenes::FindComponent<TouchCameraPanInputHandler>();
    journey.WaitFor("the view to come to rest",
                    [&] { return pan->CurrentState() == TouchCameraPanInputHandler::State::Idle; });
    const double rested = metersFromHome();
    journey.RunSeconds(3);
    journey.Expect(
        std::abs(metersFromHome() - rested) < 1,
        fmt::format("the view to stay where it came to rest, not run {:.0f} m on", metersFromHome() - rested));
    const Ref<Tavro::MapAvatarController> avatar = Scenes::FindComponent<Tavro::MapAvatarController>();
    journey.WaitFor("the avatar to stand where the phone is on the moved map",
                    [&] { return Distance(avatar->AvatarPosition(), map->GeoToWorldPosition(home)) < LINED_UP; });

    // So far north the city's survey has long ended: the view comes back over its ground, which the moved origin
    // must show in its place.
    for (int drag = 0; drag < 60 && metersFromHome() > BACK_METERS; ++drag)
        DragSouth(journey, 0.5);
    WaitForRest(journey);
    journey.Expect(metersFromHome() <= BACK_METERS && metersFromHome() > -BACK_METERS,
                   fmt::format("the view back within {:.0f} m of home, not {:.0f} m", BACK_METERS, metersFromHome()));
    FirstLaunch::WaitForTheTown(journey);
    journey.Screenshot("back-over-the-city");
}

/// The buddy walks beside the avatar; a tap on it opens its loadout.
void TapTheBuddy(Journey& journey)
{
    const auto buddy = [] { return Scenes::FindComponent<Tavro::BuddyBot>(); };
    journey.WaitFor("the buddy's model", [&] { return buddy() && buddy()->GetCharacterModel(); });
    const Ref<Tavro::MapAvatarController> avatar = Scenes::FindComponent<Tavro::MapAvatarController>();
    journey.WaitFor("the buddy beside the avatar",
                    [&] { return Distance(buddy()->GetTransform().Position(), avatar->AvatarPosition()) < BESIDE; });
    journey.RunSeconds(2);
    MapScreen::WaitForTheBannerToGo(journey);
    journey.Screenshot("close-view");
    const Vector3 onScreen =
        Camera::Main()->WorldToScreenPoint(buddy()->GetTransform().Position() + Vector3{0, 2.4f, 0});
    journey.TapAt({onScreen.x, onScreen.y});
    journey.WaitFor("the buddy's loadout",
                    [] { return bool(Scenes::FindComponent<Tavro::BotLoadoutViewController_V2>()); });
    journey.WaitForText("Your robot"); // The loadout's tip, the first time it opens.
    journey.Tap("FTUE Modals/IconModal/Body/Confirm");
    journey.RunSeconds(1);
    journey.Screenshot("buddy-loadout");
    journey.Tap("BotLoadoutViewController_V2 (Clone)/View/SafeArea/Close");
    journey.WaitFor("the map again", [] { return !Scenes::FindComponent<Tavro::BotLoadoutViewController_V2>(); });
}

/// An enemy beside the avatar, selected as a tap on it would: the screen before the fight opens.
void SelectAnEnemy(Journey& journey)
{
    Corvane::SharedProtos::Map::CharacterMapObjectProto enemy;
    enemy.CharacterDisplay.Mutable().Character = Corvane::SharedProtos::Common::Character::CHARACTER_SKARRA;
    enemy.CharacterSpawnpointId = 1;
    Geodes::TheMapsBus()->Fire(
        Tavro::DidSelectMapCharacterSignal{std::make_shared<Tavro::MapCharacterData>(enemy, "home")});
    const auto screen = [] { return Scenes::FindComponent<Tavro::PreCombatViewController>(); };
    journey.WaitFor("the screen before the fight", [&] { return bool(screen()); });
    journey.RunSeconds(1);
    journey.Screenshot("before-the-fight");
    screen()->Dismiss();
    journey.WaitFor("the map again", [&] { return !screen(); });
}

/// The screen opens from its button on the map, and the back key closes it.
template <class Screen>
void OpenAndClose(Journey& journey, const char* button, const char* name)
{
    journey.Tap(button);
    journey.WaitFor(name, [] { return bool(Scenes::FindComponent<Screen>()); });
    journey.RunSeconds(1);
    journey.Screenshot(name);
    journey.Back();
    journey.WaitFor("the map again", [] { return !Scenes::FindComponent<Screen>(); });
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    TapTheBuddy(journey);
    SelectAnEnemy(journey);
    // No mission is done yet, so the chats open on their own tab.
    OpenAndClose<Tavro::MissionsViewController>(journey, MapScreen::CHATS, "chats");
    OpenAndClose<Tavro::EpisodesViewController>(journey, MapScreen::EPISODE, "episode");
    OpenAndClose<Tavro::BountyBoardViewController>(journey, MapScreen::BOUNTIES, "bounty-board");

    const Ref<Tavro::MapCameraInputHandler> camera = Scenes::FindComponent<Tavro::MapCameraInputHandler>();
    journey.Tap(MapScreen::TOP_VIEW);
    journey.WaitFor("the view from above", [&] {
        return camera->StrategicState() && !camera->HasStateFlag(MapCameraState::TransitioningZoom);
    });
    journey.RunSeconds(1);
    journey.Screenshot("from-above");

    DragAndCoast(journey);
    PanFarAway(journey);

    journey.Tap(MapScreen::RECENTER);
    journey.WaitFor("the close view", [&] {
        return !camera->StrategicState() && !camera->HasStateFlag(MapCameraState::TransitioningZoom);
    });
    const Ref<Tavro::MapAvatarController> avatar = Scenes::FindComponent<Tavro::MapAvatarController>();
    journey.Expect(Distance(PanAnchor(), avatar->AvatarPosition()) < 0.01f,
                   "the next view from above to start over the avatar");
    FirstLaunch::WaitForTheTown(journey);
    FirstLaunch::WaitForTheBuddyBesideTheAvatar(journey);
    journey.Screenshot("recentered");
}

const Script
    SCRIPT("Opens the chats, the episode and the bounty board from the map, and looks at the map from above: drags it "
           "and lets it coast, goes 6 km away, and comes back to the avatar",
           &Play);

} // namespace

} // namespace Sandbox
