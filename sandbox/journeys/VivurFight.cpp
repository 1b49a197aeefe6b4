#include "sandbox/journeys/VivurFight.h"

#include "ar/api/net/networking/IARNetworkingManager.h"
#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/net/sync/BarcodeDisplay.h"
#include "ar/planes/ARPlaneRenderers.h"
#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/CombinerGameStateManager.h"
#include "ar/vivur/CombinerSceneCamera.h"
#include "ar/vivur/beacon/CombinerBeaconController.h"
#include "ar/vivur/enemy/CombinerEnemy.h"
#include "ar/vivur/projectiles/VivurAmmoPickupObjectManager.h"
#include "ar/vivur/screens/CombinerHostOrJoinViewController.h"
#include "ar/vivur/screens/CombinerHostQRViewController.h"
#include "ar/vivur/screens/CombinerPeerARSetupViewController.h"
#include "ar/vivur/screens/PreVivurCombatViewController.h"
#include "ar/vivur/screens/StationViewControllers.h"
#include "ar/vivur/stations/BlasterDroneController.h"
#include "ar/vivur/stations/CombinerStations.h"
#include "ar/vivur/stations/StationObjectManager.h"
#include "ar/vivur/stations/TurretController.h"
#include "core/api/state/GameState.h"
#include "core/api/state/IGameStateManager.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Math.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "map/regions/patrols/MapPatrolCharacterObject.h"
#include "map/regions/titans/MapVivurManager.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/device/accounts/SignInSdks.h"
#include "sandbox/device/ar/SimulatedARPlatform.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/HoldingThePhone.h"
#include "sandbox/journeys/driver/Script.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/features/map/Spawns.h"

#include <cmath>
#include <thread>

namespace Sandbox::VivurFight {

namespace {

using namespace Veltrix::Ormek;

/// How far above the finger the fight's reticle rides, as a share of the screen's height.
constexpr float RETICLE_RAISE = 0.1f;

/// It stands close by for the whole journey.
const std::vector<Spawns::Stop> STOPS = {
    {.offset = {.northMetres = 40, .eastMetres = 0}, .arriveSeconds = -1, .leaveSeconds = 3600},
};

Ref<Tavro::IMapPatrolCharacter> TheVivur()
{
    const auto vivurs = Scenes::FindComponent<Tavro::MapVivurManager>();
    return vivurs ? vivurs->TryGetPatrol(VIVUR) : nullptr;
}

Tavro::GameState CurrentState()
{
    return Contexts::Root()->Resolve<Tavro::IGameStateManager>()->CurrentState();
}

/// The host's screen, in metres: a phone's, with the code filling most of its width.
constexpr float SCREEN_SIDE = 0.06f;
/// Where the joining phone holds its camera: a hand's breadth before the host's screen.
constexpr float JOINER_DISTANCE = 0.1f;

/// The other process plays in real time; a wait gives it the time to answer.
Journey::Condition Patiently(Journey::Condition condition)
{
    return [condition = std::move(condition)] {
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        return condition();
    };
}

Ref<Tavro::IARNetworkingManager> TheNetworking()
{
    return FromTheFight<Tavro::IARNetworkingManager>();
}

bool InCombat()
{
    return FightStates() && FightStates()->CurrentStateID() == Tavro::CombinerGameState::InCombat
           && Fights()->Session() != nullptr;
}

size_t HumansInTheFight()
{
    size_t humans = 0;
    if (const auto session = Fights()->Session()) {
        for (const auto& [index, player] : session->Players())
            humans += player->IsHuman() ? 1 : 0;
    }
    return humans;
}

/// Where the joining phone steps once the fight is on, across the floor: ahead and to the right, where the host sees
/// its drone, with the name over that phone whole inside the host's screen and clear of the vivur beside it. On the way
/// it walks into the first ammo pickup, which its trigger collects.
constexpr Vector3 PEER_STEP{0.66f, 0, 3};
/// Whether the fight's camera shows the point.
bool InView(Vector3 point)
{
    const auto camera = FromTheFight<Tavro::CombinerSceneCamera>();
    if (!camera || !camera->Camera())
        return false;
    const Vector3 screen = camera->Camera()->WorldToScreenPoint(point);
    return screen.z > 0 && screen.x >= 0 && screen.y >= 0 && screen.x <= static_cast<float>(Engine::Screen::Width())
           && screen.y <= static_cast<float>(Engine::Screen::Height());
}

/// Where to rest the finger so that the reticle above it covers the vivur's chest.
Vector2 FingerUnderTheVivur()
{
    const auto vivur = Scenes::FindComponent<Tavro::CombinerEnemy>();
    const Ref<Transform> chest = vivur ? vivur->GetTransform().Find("Rig/Chest") : nullptr;
    return chest ? FingerUnder(chest->Position()) : Vector2{270, 600};
}

/// The player rests a finger on the vivur until the drone's shot has gone out, and the screen shows it firing.
void FireAtTheVivur(Journey& journey, std::string_view screenshot)
{
    journey.WaitFor("this phone's drone", Patiently([] { return Drone(true) != nullptr; }));
    const Vector2 finger = FingerUnderTheVivur();
    InputFeed::TouchDown(finger);
    journey.WaitFor("the drone's shot sent", Patiently([] {
                        const auto drone = Drone(true);
                        return drone && drone->IsFiring() && !drone->IsCharged();
                    }));
    journey.RunFrames(3);
    journey.Screenshot(screenshot);
    InputFeed::TouchUp(finger);
    journey.RunFrames(2);
    journey.Expect(!Drone(true)->IsFiring(), "the drone stops once the finger lifts");
}

/// The player turns on the spot, the phone held as it is, until the point stands straight ahead.
void TurnTowards(Journey& journey, Vector3 point)
{
    const Transform& eye = Camera::Main()->GetTransform();
    const Vector3 ahead = eye.Forward();
    const Vector3 towards = point - eye.Position();
    const float turn = (std::atan2(towards.x, towards.z) - std::atan2(ahead.x, ahead.z)) * Math::RAD_TO_DEG;
    SimulatedRoom& room = journey.GetDevice().Get<SimulatedARPlatform>().Room();
    const Vector3 phone = room.PhonePose().Position();
    room.SetPhonePose(Matrix4::Translate(phone) * Matrix4::Rotate(Quaternion::Euler(0, turn, 0))
                      * Matrix4::Translate(phone * -1.f) * room.PhonePose());
    journey.RunFrames(3);
}

/// The other phone's drone fires a burst for the shot that phone sent.
void SeeTheOtherPhoneFire(Journey& journey, std::string_view screenshot)
{
    journey.WaitFor("the other phone's drone firing", Patiently([] {
                        const auto drone = Drone(false);
                        return drone && drone->IsFiring();
                    }));
    journey.RunFrames(2);
    journey.Screenshot(screenshot);
}

/// How far from the scanner the joining phone's player stands to watch the host's scan: out of its reach.
constexpr float WATCHING_THE_SCANNER = 2;

/// The scanner's markers, once a scan has placed them: three of its hologram's plates.
bool TheScanShows(const Ref<Tavro::ScannerStation>& scanner)
{
    return scanner && scanner->WeakPoints().size() == 3;
}

/// A pickup that the server counts collected has left this phone's floor, whoever collected it.
void SeeTheCollectedPickupGone(Journey& journey)
{
    journey.WaitFor("a pickup collected, and gone from this phone's floor", Patiently([] {
                        const auto pickups = FromTheFight<Tavro::VivurAmmoPickupObjectManager>();
                        if (!pickups || !Fights()->Session())
                            return false;
                        bool collected = false;
                        for (const auto& [id, info] : Fights()->Session()->OrmekSession().AmmoPickups()) {
                            if (!info.CollectedTime())
                                continue;
                            collected = true;
                            if (pickups->TryGetObject(id))
                                return false;
                        }
                        return collected;
                    }));
}

/// The joining phone's player signs up, reaches the map, joins the host's fight by its code and shoots back.
void PlayPeer(Journey& journey)
{
    journey.SetPatience(300);
    journey.GetDevice().Get<GoogleSignIn>().user = "peer@example.test";
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    OpenThePreFightScreen(journey);
    EnterTheFight(journey, true);
    SimulatedARPlatform& platform = journey.GetDevice().Get<SimulatedARPlatform>();
    const Matrix4 standing = platform.Room().PhonePose();
    platform.Room().SetPhonePose(standing * Matrix4::Translate({0, 0, -JOINER_DISTANCE}));
    journey.Tap("Join");
    journey.WaitForText("Ready");
    journey.RunSeconds(1);
    journey.Screenshot("peer-set-up");
    journey.Tap("Ready");
    journey.WaitFor("the host's code read from the camera", Patiently([] {
                        const auto screen = Scenes::FindComponent<Tavro::CombinerPeerARSetupViewController>();
                        return TheNetworking() && TheNetworking()->IsMultipeerConnected() && screen;
                    }));
    journey.WaitFor("this phone aligned with the host",
                    Patiently([] { return Sight::ShowsText("Waiting for the host") || InCombat(); }));
    // The host may have placed the turret already: then the wait is over, and its picture would show the fight.
    if (!InCombat())
        journey.Screenshot("peer-waiting");
    // Read and aligned, the player lowers the phone and looks at the room again.
    platform.Room().SetPhonePose(standing);
    journey.WaitFor("the host's turret and the fight", Patiently(InCombat));
    journey.WaitFor("the set-up screen gone",
                    Patiently([] { return !Scenes::FindComponent<Tavro::CombinerPeerARSetupViewController>(); }));
    journey.Expect(HumansInTheFight() == 2, "both phones in one fight");
    platform.Room().SetPhonePose(Matrix4::Translate(PEER_STEP) * standing);
    journey.RunSeconds(2);
    HoldThePhoneUpToTheVivur(journey);
    journey.Screenshot("peer-in-combat");
    // The host shoots first from behind this phone: its player turns round to the host's drone to see it fire,
    // turns back to the vivur and shoots back.
    journey.WaitFor("the host's drone", Patiently([] { return Drone(false) != nullptr; }));
    const Matrix4 facingTheVivur = platform.Room().PhonePose();
    TurnTowards(journey, Drone(false)->GetTransform().Position());
    SeeTheOtherPhoneFire(journey, "peer-sees-the-host-fire");
    platform.Room().SetPhonePose(facingTheVivur);
    journey.RunFrames(3);
    FireAtTheVivur(journey, "peer-fires");
    // The host scans the vivur at the scanner; this phone's scanner shows the same marks.
    const Ref<Tavro::ScannerStation> scanner = Scenes::FindComponent<Tavro::ScannerStation>();
    journey.Expect(static_cast<bool>(scanner), "the scanner in the room");
    if (!scanner)
        return;
    StepUpTo(journey, scanner, platform.Room().PhonePose(), WATCHING_THE_SCANNER);
    journey.WaitFor("the host's scan", Patiently([&] { return TheScanShows(scanner); }));
    // Both shots reach this phone with a later poll of the fight, which the vivur's bar then shows.
    journey.WaitFor("the vivur hurt on this phone too", Patiently([] {
                        const auto vivur = Fights()->Session()->TryGetEnemy();
                        const auto& stats = vivur->Character().Stats();
                        return stats.Health() < stats.MaxHealth();
                    }));
    journey.RunFrames(3);
    journey.Screenshot("peer-sees-the-scan");
    SeeTheCollectedPickupGone(journey);
    journey.RunSeconds(1);
}

/// The host turns the stations nearby rule on, walks to the scanner and scans the vivur for the whole room.
void ScanForTheRoom(Journey& journey)
{
    const Ref<Tavro::ScannerStation> scanner = Scenes::FindComponent<Tavro::ScannerStation>();
    journey.Expect(static_cast<bool>(scanner), "the scanner in the room");
    if (!scanner)
        return;
    const Matrix4 standing = journey.GetDevice().Get<SimulatedARPlatform>().Room().PhonePose();
    journey.Tap("Stations nearby");
    StepUpTo(journey, scanner, standing, AT_THE_STATION);
    journey.WaitFor("the scanner's screen", Patiently([] {
                        return static_cast<bool>(Scenes::FindComponent<Tavro::ScannerStationViewController>());
                    }));
    LookDownAtTheHologram(journey, scanner);
    journey.RunSeconds(0.5);
    journey.Tap("Scan");
    journey.WaitFor("the scan's markers", Patiently([&] { return TheScanShows(scanner); }));
    journey.RunFrames(3);
    journey.Screenshot("host-scans");
    // Back where the fight began, facing the vivur again.
    journey.GetDevice().Get<SimulatedARPlatform>().Room().SetPhonePose(standing);
    journey.RunFrames(3);
}

const Script PEER(Script::Stage{"peer"}, &PlayPeer);

} // namespace

void PlaceTheVivur(Journey& journey)
{
    Spawns::PlaceATitan(journey.GetServer(), DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude, VIVUR,
                        STOPS);
}

Ref<Tavro::CombinerGameStateManager> FightStates()
{
    return FromTheFight<Tavro::CombinerGameStateManager>();
}

Ref<Tavro::ICombinerSessionManager> Fights()
{
    return Contexts::Root()->Resolve<Tavro::ICombinerSessionManager>();
}

std::optional<size_t> FloorGrids()
{
    const auto grids = Scenes::FindComponent<Tavro::InitializationARPlaneRenderer>();
    return grids ? std::optional(grids->PlaneCount()) : std::nullopt;
}

void OpenThePreFightScreen(Journey& journey)
{
    journey.WaitFor("the vivur to stand by", [] {
        const auto vivur = TheVivur();
        return vivur && vivur->MapPatrolCharacterObject() && vivur->IsInteractable();
    });
    journey.RunSeconds(1);
    const Vector3 onScreen = Camera::Main()->WorldToScreenPoint(
        TheVivur()->MapPatrolCharacterObject()->GetTransform().Position() + Vector3{0, 9, 0});
    journey.TapAt({onScreen.x, onScreen.y});
    journey.WaitFor("the screen before the fight",
                    [] { return static_cast<bool>(Scenes::FindComponent<Tavro::PreVivurCombatViewController>()); });
    journey.RunSeconds(1);
}

void EnterTheFight(Journey& journey, bool asksForTheCamera)
{
    journey.Tap("Start");
    if (asksForTheCamera) {
        journey.WaitForText("Your camera");
        journey.Screenshot("camera");
        journey.Tap("Confirm");
    }
    journey.WaitFor("the fight's scene", [] {
        return CurrentState() == Tavro::GameState::CombinerAR
               && Scenes::FindComponent<Tavro::CombinerHostOrJoinViewController>();
    });
    journey.WaitForText("Host");
    journey.RunSeconds(1);
}

void MapTheRoomAndPlaceTheTurret(Journey& journey)
{
    journey.WaitForText("Next");
    journey.Tap("Next");
    journey.WaitForText("Start mapping");
    journey.RunSeconds(0.5);
    journey.Screenshot("host-set-up"); // The card leaves the room in view.
    journey.Tap("Start mapping");
    journey.WaitFor("the host's code", [] {
        const auto screen = Scenes::FindComponent<Tavro::CombinerHostQRViewController>();
        return screen && screen->CodeDisplay() && screen->CodeDisplay()->IsShowing();
    });
    journey.Tap("Start");
    journey.WaitForText("Tap the floor");
    journey.WaitFor("the floor shown as a grid", [] { return FloorGrids().value_or(0) > 0; });
    // The floor is found a moment after the screen opens.
    for (int tap = 0; tap < 5 && !Sight::ShowsText("Place turret"); ++tap) {
        journey.RunSeconds(1);
        journey.TapAt({270, 300});
        journey.RunSeconds(1);
    }
    journey.WaitForText("Place turret");
    journey.Tap("Place turret");
    journey.WaitFor("the fight", [] {
        const auto states = FightStates();
        return states && states->CurrentStateID() == Tavro::CombinerGameState::InCombat && Fights()->Session();
    });
    journey.Expect(FloorGrids() == size_t{0}, "the floor's grids gone in the fight");
}

/// How far above the screen's middle the vivur's head stands while the phone looks down at the turret's beacon, as a
/// share of half the screen's height: just below the vivur's row.
constexpr float HEAD_ABOVE_THE_MIDDLE_OVER_THE_BEACON = 0.6f;
/// How far above the screen's middle the vivur's chest stands once the phone is held up to it, as a share of half the
/// screen's height.
constexpr float CHEST_ABOVE_THE_MIDDLE = 0.3f;

void HoldThePhoneUpToTheVivur(Journey& journey)
{
    const auto vivur = Scenes::FindComponent<Tavro::CombinerEnemy>();
    const Ref<Transform> chest = vivur ? vivur->GetTransform().Find("Rig/Chest") : nullptr;
    const auto camera = FromTheFight<Tavro::CombinerSceneCamera>();
    if (chest && camera && camera->Camera())
        HoldingThePhone::TiltTowards(journey, *camera->Camera(), chest->Position(), CHEST_ABOVE_THE_MIDDLE);
}

void StepUpTo(Journey& journey, const Ref<Tavro::CombinerStation>& station, const Matrix4& standing, float metres)
{
    SimulatedRoom& room = journey.GetDevice().Get<SimulatedARPlatform>().Room();
    room.SetPhonePose(standing);
    journey.RunFrames(3);
    const Vector3 at = station->GetTransform().Position();
    const float side = at.x < 0 ? 1.f : -1.f;
    Vector3 step = at + Vector3{side * metres, 0, 0} - Camera::Main()->GetTransform().Position();
    step.y = 0;
    const Vector3 phone = standing.Position();
    const Matrix4 facing = Matrix4::Translate(phone) * Matrix4::Rotate(Quaternion::Euler(0, side * -90.f, 0))
                           * Matrix4::Translate(phone * -1.f) * standing;
    room.SetPhonePose(Matrix4::Translate(step) * facing);
    journey.RunFrames(3);
}

/// The middle of the scanner's hologram, in metres above the station, and how far above the screen's middle it stands
/// once the player looks down at it, as a share of half the screen's height.
constexpr float HOLOGRAM_MIDDLE = 1;
constexpr float HOLOGRAM_ABOVE_THE_MIDDLE = 0.1f;

void LookDownAtTheHologram(Journey& journey, const Ref<Tavro::ScannerStation>& scanner)
{
    const auto camera = FromTheFight<Tavro::CombinerSceneCamera>();
    if (!camera || !camera->Camera())
        return;
    HoldingThePhone::TiltTowards(journey, *camera->Camera(),
                                 scanner->GetTransform().Position() + Vector3{0, HOLOGRAM_MIDDLE, 0},
                                 HOLOGRAM_ABOVE_THE_MIDDLE);
}

Ref<Tavro::BlasterDroneController> Drone(bool own)
{
    const auto stations = FromTheFight<Tavro::StationObjectManager>();
    if (!stations)
        return nullptr;
    for (const Ref<Tavro::BlasterDroneController>& drone : stations->SpawnedBlasterDrones())
        if (drone && !drone->AssignedPlayerID().empty() && drone->IsOccupied() == own)
            return drone;
    return nullptr;
}

Vector2 FingerUnder(Vector3 point)
{
    const auto camera = FromTheFight<Tavro::CombinerSceneCamera>();
    if (!camera || !camera->Camera())
        return {270, 600};
    const Vector3 screen = camera->Camera()->WorldToScreenPoint(point);
    return {screen.x, screen.y - RETICLE_RAISE * static_cast<float>(Engine::Screen::Height())};
}

void HostWithAPeer(Journey& journey)
{
    // The joining phone signs up in its own process while this one waits.
    journey.SetPatience(300);
    PlaceTheVivur(journey);
    OpenThePreFightScreen(journey);
    EnterTheFight(journey, true);
    journey.Tap("Host");
    journey.WaitForText("Next");
    journey.RunSeconds(1);
    journey.Screenshot("host-set-up");
    journey.Tap("Next");
    journey.Tap("Start mapping");
    journey.WaitFor("the host's code", [] {
        const auto screen = Scenes::FindComponent<Tavro::CombinerHostQRViewController>();
        return screen && screen->CodeDisplay() && screen->CodeDisplay()->IsShowing();
    });
    journey.RunSeconds(1);
    journey.Screenshot("host-code");

    // The host turns its screen to the joining phone.
    const GreyImage& picture = *Scenes::FindComponent<Tavro::CombinerHostQRViewController>()->CodeDisplay()->Texture();
    SimulatedARPlatform& platform = journey.GetDevice().Get<SimulatedARPlatform>();
    platform.HoldUpScreen(
        {platform.Room().PhonePose(), {SCREEN_SIDE, SCREEN_SIDE}, picture.Width, picture.Height, picture.Pixels});
    journey.StartInSecondProcess(PEER, "peer");
    const auto peerReady = [] {
        const auto networking = TheNetworking();
        const std::string self = networking->SelfData().ID();
        for (const auto& [id, peer] : networking->PeerData()) {
            if (id.ToString() != self && peer.State == PeerState::Stable)
                return !Sight::ShowsText("Players ready");
        }
        return false;
    };
    // The count of ready players shows only while a joining phone is still finding its place, which it may do
    // between two frames of this one.
    journey.WaitFor("the joining phone seen",
                    Patiently([&] { return Sight::ShowsText("Players ready") || peerReady(); }));
    journey.Screenshot("host-with-a-peer");
    journey.WaitFor("the joining phone ready", Patiently(peerReady));
    journey.SetPatience(60);
    journey.Tap("Start");
    journey.WaitForText("Tap the floor");
    journey.WaitFor("the floor shown as a grid", [] { return FloorGrids().value_or(0) > 0; });
    journey.RunSeconds(1);
    journey.Screenshot("host-turret");
    journey.TapAt({270, 300});
    journey.WaitFor("the turret's beacon on the floor", [] {
        const auto beacon = Scenes::FindComponent<Tavro::CombinerBeaconController>();
        return beacon && beacon->GetSceneObject().IsActiveInHierarchy() && InView(beacon->GetTransform().Position());
    });
    journey.RunSeconds(1);
    journey.Screenshot("host-beacon");
    journey.WaitForText("Place turret");
    journey.Tap("Place turret");
    journey.WaitFor("the fight", Patiently(InCombat));
    journey.RunSeconds(0.4);
    // The player raises the phone a little, to see the vivur whole over the shield.
    const Matrix4 atTheBeacon = platform.Room().PhonePose();
    HoldingThePhone::TiltTowards(
        journey, *FromTheFight<Tavro::CombinerSceneCamera>()->Camera(),
        Scenes::FindComponent<Tavro::CombinerEnemy>()->GetTransform().Find("Rig/Head")->Position(),
        HEAD_ABOVE_THE_MIDDLE_OVER_THE_BEACON);
    journey.Screenshot("host-beacon-shield");
    platform.Room().SetPhonePose(atTheBeacon);
    journey.RunFrames(3);
    journey.WaitFor("the beacon gone once the turret stands",
                    Patiently([] { return !Scenes::FindComponent<Tavro::CombinerBeaconController>(); }));
    journey.WaitFor("the peer in the fight", Patiently([] { return HumansInTheFight() == 2; }));
    journey.WaitFor("the placed turret in view", Patiently([] {
                        const auto stations = FromTheFight<Tavro::StationObjectManager>();
                        return stations && !stations->SpawnedTurretStations().empty()
                               && InView(stations->SpawnedTurretStations().front()->GetTransform().Position());
                    }));
    journey.RunSeconds(2);
    HoldThePhoneUpToTheVivur(journey);
    journey.Screenshot("host-in-combat");
    FireAtTheVivur(journey, "host-fires");
    SeeTheOtherPhoneFire(journey, "host-sees-the-peer-fire");
    ScanForTheRoom(journey);
    SeeTheCollectedPickupGone(journey);
    journey.EndSecondProcess();
}

} // namespace Sandbox::VivurFight
