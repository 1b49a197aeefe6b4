#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/api/vivur/stations/CombinerStationSignals.h"
#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/CombinerGameStateManager.h"
#include "ar/vivur/CombinerInteractionManager.h"
#include "ar/vivur/enemy/CombinerEnemyObjectManager.h"
#include "ar/vivur/enemy/CombinerFlyingShips.h"
#include "ar/vivur/enemy/CombinerShieldController.h"
#include "ar/vivur/hud/CombinerDebugPanelView.h"
#include "ar/vivur/minimap/CombinerMinimapView.h"
#include "ar/vivur/minimap/VivurCombatLogScrollView.h"
#include "ar/vivur/projectiles/CombinerProjectileObjectManager.h"
#include "ar/vivur/projectiles/VivurAmmoPickupObjectManager.h"
#include "ar/vivur/screens/CombinerResultsViewController.h"
#include "ar/vivur/screens/PreVivurCombatViewController.h"
#include "ar/vivur/screens/StationViewControllerHandler.h"
#include "ar/vivur/screens/StationViewControllers.h"
#include "ar/vivur/stations/CombinerStations.h"
#include "ar/vivur/stations/StationObjectManager.h"
#include "ar/vivur/stations/TurretController.h"
#include "ar/vivur/turrets/AirStrike.h"
#include "core/api/state/GameState.h"
#include "core/api/state/IGameStateManager.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "map/regions/patrols/MapPatrolCharacterObject.h"
#include "map/regions/titans/MapVivurManager.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/device/ar/SimulatedARPlatform.h"
#include "sandbox/device/feedback/DeviceAudio.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/HoldingThePhone.h"
#include "sandbox/journeys/VivurFight.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/features/ar/Vivur.h"
#include "sandbox/server/features/map/Spawns.h"

namespace Sandbox {

namespace {

constexpr int64_t VIVUR = 402;
/// The sky layer's background, as the fight's scene gives it.
constexpr Color32 SKY{0x6f, 0xa8, 0xe8, 0xff};
const std::vector<Spawns::Stop> STOPS = {
    {.offset = {.northMetres = 40, .eastMetres = 0}, .arriveSeconds = -1, .leaveSeconds = 3600},
};

Ref<Tavro::IMapPatrolCharacter> TheVivur()
{
    const auto vivurs = Scenes::FindComponent<Tavro::MapVivurManager>();
    return vivurs ? vivurs->TryGetPatrol(VIVUR) : nullptr;
}

/// The fight scene's container, none outside the fight.
Ref<Container> FightScene()
{
    for (const Ref<SceneContext>& context : Scenes::FindComponents<SceneContext>())
        if (const Ref<Container> container = context->GetContainer())
            if (container->TryResolve<Tavro::CombinerGameStateManager>())
                return container;
    return nullptr;
}

template <class T>
Ref<T> InTheFight()
{
    const Ref<Container> scene = FightScene();
    return scene ? scene->TryResolve<T>() : nullptr;
}

Ref<Tavro::ICombinerSessionManager> Fights()
{
    return Contexts::Root()->Resolve<Tavro::ICombinerSessionManager>();
}

int32_t Ammo()
{
    const Tavro::CombinerCombatSession* session = Fights()->Session();
    return session ? session->SharedState().AmmoCount : 0;
}

/// Opens the fight from the map and hosts it.
void HostTheFight(Journey& journey)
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
    journey.Tap("Start");
    journey.WaitForText("Your camera");
    journey.Tap("Confirm");
    journey.WaitFor("the fight's scene", [] { return static_cast<bool>(FightScene()); });
    journey.WaitForText("Host");
    journey.Tap("Host");
}

/// Holds a finger on the object of that name for the seconds given.
void Hold(Journey& journey, const std::string& name, double seconds)
{
    const std::optional<Rect> bounds = Sight::Bounds(name);
    journey.Expect(bounds.has_value(), "the button to hold");
    if (!bounds)
        return;
    InputFeed::TouchDown(bounds->Center());
    journey.RunSeconds(seconds);
    InputFeed::TouchUp(bounds->Center());
    journey.RunFrames(2);
}

/// Shows the screen of the station, as when the player stands at it.
template <class Screen>
Ref<Screen> ManTheStation(Journey& journey, const Ref<Tavro::ICombinerStation>& station)
{
    const auto handler = Scenes::FindComponent<Tavro::StationViewControllerHandler>();
    handler->DismissStationView();
    journey.RunSeconds(0.5);
    handler->DisplayStationView(Tavro::VivurCombatStationOccupiedStateDidChangeSignal(station));
    journey.WaitFor("the station's screen", [] { return static_cast<bool>(Scenes::FindComponent<Screen>()); });
    journey.RunSeconds(0.5);
    return Scenes::FindComponent<Screen>();
}

constexpr std::string_view WARNING = "event:/SFX/Warning";
constexpr std::string_view SHIELD_DOWN = "event:/SFX/CombinerShieldPowerDown";

/// How often this phone has played the sound.
size_t Heard(Journey& journey, std::string_view sound)
{
    const auto& played = journey.GetDevice().Get<DeviceAudio>().Played();
    return static_cast<size_t>(std::ranges::count(played, sound));
}

Ref<Tavro::HackingStation> TheHackingStation()
{
    return Scenes::FindComponent<Tavro::HackingStation>();
}

/// The hacking station is still breaking into the vivur's systems when the fight begins: a hack only warns.
void HackTooSoon(Journey& journey)
{
    journey.WaitFor("the hacking station", [] { return static_cast<bool>(TheHackingStation()); });
    const Ref<Tavro::HackingStation> hacking = TheHackingStation();
    journey.Expect(!hacking->IsCharged(), "the hacking station still charging");
    ManTheStation<Tavro::HackingStationViewController>(journey, hacking);
    const size_t warnings = Heard(journey, WARNING);
    journey.Tap("Hack");
    journey.WaitFor("the warning of a hack too soon", [&] { return Heard(journey, WARNING) > warnings; });
    journey.Screenshot("hacking-station-charging");
    Scenes::FindComponent<Tavro::StationViewControllerHandler>()->DismissStationView();
    journey.RunSeconds(0.5);
}

Ref<Tavro::CombinerProjectile> AProjectileInTheAir()
{
    const auto projectiles = InTheFight<Tavro::CombinerProjectileObjectManager>();
    if (!projectiles)
        return nullptr;
    for (const auto& [id, record] : projectiles->ObjectRecords())
        if (record->Instance() && record->Status() == Tavro::SpawnedObjectStatus::None)
            return record->Instance();
    return nullptr;
}

const Tavro::StationOrmekObjectInfo& Turret()
{
    return Fights()->Session()->OrmekSession().Stations().at("station-turret");
}

/// The turret that stands in the room, and the muzzle flash it shows with each shot.
Ref<ParticleSystem> TheTurretsShot()
{
    const auto stations = InTheFight<Tavro::StationObjectManager>();
    for (const Ref<Tavro::TurretController>& turret : stations->SpawnedTurretStations())
        if (turret && turret->StationInfo() && turret->StationInfo()->Handle().ObjectID == "station-turret")
            for (const Ref<ParticleSystem>& effect : turret->GetComponentsInChildren<ParticleSystem>(true))
                if (effect->GetSceneObject().Name() == "Shot")
                    return effect;
    return nullptr;
}

bool TheVivurIsStunned()
{
    const auto vivur = Fights()->Session()->TryGetEnemy();
    return vivur && vivur->IsStunned();
}

/// Pixels of the screen that show the sky layer's own colour.
size_t SkyPixels()
{
    Texture screen(1, 1);
    if (!Engine::Screen::Capture(screen))
        return 0;
    return static_cast<size_t>(std::ranges::count(screen.Pixels(), SKY));
}

/// The player taps the ships that hover in the sky: the key is sampled from the room's picture at the tap's point,
/// which lies on the wall, so the sky layer shows where the wall was, and stays for the rest of the fight.
void ShowTheSky(Journey& journey)
{
    journey.Expect(SkyPixels() == 0, "no sky before the key is sampled");
    const auto ships = Scenes::FindComponent<Tavro::CombinerFlyingShips>();
    journey.Expect(static_cast<bool>(ships), "the ships in the sky");
    if (!ships)
        return;
    const Vector3 onScreen =
        Camera::Main()->WorldToScreenPoint(ships->GetSceneObject().GetComponent<Collider>()->WorldBounds().center);
    journey.Expect(onScreen.z > 0 && onScreen.x > 0 && onScreen.x < static_cast<float>(Engine::Screen::Width())
                       && onScreen.y > 0 && onScreen.y < static_cast<float>(Engine::Screen::Height()),
                   "the ships in view");
    journey.TapAt({onScreen.x, onScreen.y});
    journey.WaitForLog("Sampled color: #");
    journey.RunFrames(3);
    // The wall fills the picture above the floor, a fifth of the screen and more.
    journey.Expect(SkyPixels() > static_cast<size_t>(Engine::Screen::Width() * Engine::Screen::Height() / 10),
                   "the sky where the wall was");
    journey.Screenshot("sky");
}

/// The player walks up to the first pickup on the floor, which the phone's trigger collects: the shared ammo rises.
/// The scene's camera moves with the phone, as its tracking tells.
void WalkIntoThePickup(Journey& journey)
{
    const Ref<Tavro::VivurAmmoPickup> pickup =
        InTheFight<Tavro::VivurAmmoPickupObjectManager>()->ObjectRecords().begin()->second->Instance();
    const int32_t ammoBefore = Ammo();
    SimulatedARPlatform& platform = journey.GetDevice().Get<SimulatedARPlatform>();
    const Matrix4 standing = platform.Room().PhonePose();
    Vector3 step = pickup->GetTransform().Position() - Camera::Main()->GetTransform().Position();
    step.y = 0;
    platform.Room().SetPhonePose(Matrix4::Translate(step) * standing);
    journey.WaitFor("the pickup collected where the player walked", [&] { return pickup->HasBeenCollected(); });
    journey.WaitFor("the ammo of the pickup", [&] { return Ammo() > ammoBefore; });
    platform.Room().SetPhonePose(standing);
    journey.RunSeconds(0.5);
}

/// The height of a low station's top, in metres, and how far above the screen's middle it stands once the player looks
/// down at it, as a share of half the screen's height: the station stands above the screen that it opens.
constexpr float LOW_STATION_TOP = 1;
constexpr float LOW_STATION_TOP_ABOVE_THE_MIDDLE = 0.3f;

/// The player walks up to the station from where the fight began and turns to face it, looking down at it when it is
/// a low one; standing within its reach mans it, and its screen opens.
template <class Screen>
Ref<Screen> WalkUpTo(Journey& journey, const Ref<Tavro::CombinerStation>& station, const Matrix4& standing,
                     bool lowStation)
{
    VivurFight::StepUpTo(journey, station, standing, VivurFight::AT_THE_STATION);
    if (lowStation)
        HoldingThePhone::TiltTowards(journey, *Camera::Main(),
                                     station->GetTransform().Position() + Vector3{0, LOW_STATION_TOP, 0},
                                     LOW_STATION_TOP_ABOVE_THE_MIDDLE);
    journey.WaitFor("the station manned where the player stands", [&] { return station->IsOccupied(); });
    journey.WaitFor("the station's screen", [] { return static_cast<bool>(Scenes::FindComponent<Screen>()); });
    journey.RunSeconds(0.5);
    return Scenes::FindComponent<Screen>();
}

/// With the stations nearby rule on, the player walks to the scanner and scans the vivur: three plates of the
/// scanner's hologram show markers. At the command station the player opens the view from above, in which the main
/// screen steps aside, and closes it again.
void ScanAndCommand(Journey& journey)
{
    SimulatedARPlatform& platform = journey.GetDevice().Get<SimulatedARPlatform>();
    const Matrix4 standing = platform.Room().PhonePose();
    const Ref<Tavro::ScannerStation> scanner = Scenes::FindComponent<Tavro::ScannerStation>();
    const Ref<Tavro::CommandStation> command = Scenes::FindComponent<Tavro::CommandStation>();
    journey.Expect(scanner && command, "the scanner and the command station in the room");
    if (!scanner || !command)
        return;

    WalkUpTo<Tavro::ScannerStationViewController>(journey, scanner, standing, false);
    VivurFight::LookDownAtTheHologram(journey, scanner);
    journey.Expect(!Scenes::FindComponent<Tavro::PowerStationViewController>(), "the shield's screen left behind");
    journey.Screenshot("scanner-station");
    journey.Tap("Scan");
    journey.WaitFor("the scan's markers on the hologram", [&] { return scanner->WeakPoints().size() == 3; });
    journey.RunFrames(3);
    journey.Screenshot("scan");

    WalkUpTo<Tavro::CommandStationViewController>(journey, command, standing, true);
    journey.Expect(!Scenes::FindComponent<Tavro::ScannerStationViewController>(), "the scanner's screen left behind");
    journey.Screenshot("command-station");
    // The station's own flag is set even by a refused tap; the camera from above is what the player sees.
    const Ref<Transform> commandCamera = command->GetTransform().Find("CommandCamera");
    journey.Expect(static_cast<bool>(commandCamera), "the command station's camera");
    const auto looksFromAbove = [&] { return commandCamera && commandCamera->GetSceneObject().IsActiveSelf(); };
    journey.Tap("Command view");
    journey.WaitFor("the view from above", looksFromAbove);
    journey.WaitFor("the main screen stepped aside", [] { return !Sight::ShowsText("Stations nearby"); });
    journey.RunSeconds(0.5);
    journey.Screenshot("command-view");
    journey.Tap("Command view");
    journey.WaitFor("the room through the phone again", [&] { return !looksFromAbove(); });
    journey.WaitForText("Stations nearby");
    platform.Room().SetPhonePose(standing);
    journey.WaitFor("the command station left",
                    [] { return !Scenes::FindComponent<Tavro::CommandStationViewController>(); });
    journey.RunSeconds(0.5);
}

/// The vivur raises its shield; at the charged hacking station a hack strips it on this phone, with no warning.
void HackTheShield(Journey& journey)
{
    SimulatedARPlatform& platform = journey.GetDevice().Get<SimulatedARPlatform>();
    const Matrix4 standing = platform.Room().PhonePose();
    const Ref<Tavro::HackingStation> hacking = TheHackingStation();
    const Ref<Tavro::CombinerShieldController> shield = Scenes::FindComponent<Tavro::CombinerShieldController>();
    journey.Expect(hacking && shield, "the hacking station and the vivur's shield");
    if (!hacking || !shield)
        return;
    journey.WaitFor("the hacking station charged", [&] { return hacking->IsCharged(); });
    ShieldTheVivur(journey.GetServer(), 60'000);
    journey.WaitFor("the vivur's shield up", [&] { return shield->IsShieldActive(); });
    WalkUpTo<Tavro::HackingStationViewController>(journey, hacking, standing, true);
    journey.Expect(!Scenes::FindComponent<Tavro::CommandStationViewController>(), "the command screen left behind");
    journey.Expect(shield->IsShieldActive(), "the vivur still shielded");
    journey.Screenshot("hacking-station");
    const size_t warnings = Heard(journey, WARNING);
    const size_t downs = Heard(journey, SHIELD_DOWN);
    journey.Tap("Hack");
    journey.WaitFor("the hack to strip the vivur's shield", [&] { return Heard(journey, SHIELD_DOWN) > downs; });
    journey.Expect(!shield->IsShieldActive(), "the hack dropped the vivur's shield");
    journey.Expect(Heard(journey, WARNING) == warnings, "no warning for a charged hack");
    // The server's shield would come back with the next update; the fight goes on without it.
    ShieldTheVivur(journey.GetServer(), 0);
    journey.WaitFor("the vivur unshielded", [&] { return !shield->IsShieldActive(); });
    platform.Room().SetPhonePose(standing);
    journey.WaitFor("the hacking station left",
                    [] { return !Scenes::FindComponent<Tavro::HackingStationViewController>(); });
    journey.RunSeconds(0.5);
}

/// The turret brings the vivur's weak point down, which stuns it: the air strike lights, and the player calls it in.
void StunAndStrike(Journey& journey)
{
    const auto loop = InTheFight<Tavro::CombinerInteractionManager>();
    const Ref<ParticleSystem> shot = TheTurretsShot();
    journey.Expect(static_cast<bool>(shot), "the placed turret's muzzle flash");
    for (int hit = 0; hit < 2 && shot; ++hit) {
        loop->AttackCombiner(Turret(), 0, false);
        journey.RunFrames(3);
        journey.Expect(shot->ParticleCount() > 0, "the placed turret to fire");
        if (hit == 0)
            journey.Screenshot("turret-fires");
        journey.RunSeconds(2.1);
    }
    journey.WaitFor("the vivur stunned", [] { return TheVivurIsStunned(); });
    journey.WaitFor("the air strike to light", [] { return Sight::Bounds("AirStrike/Attention").has_value(); });
    journey.Screenshot("air-strike-lit");
    const auto craft = InTheFight<Tavro::AirStrike>();
    const int32_t health = Fights()->Session()->TryGetEnemy()->Character().Stats().Health();
    journey.Tap("AirStrike");
    journey.WaitFor("the strike craft over the vivur",
                    [&] { return craft->CurrentState() == Tavro::AirStrike::State::Attacking; });
    journey.Screenshot("air-strike");
    journey.WaitFor("the strike to hurt the vivur",
                    [&] { return Fights()->Session()->TryGetEnemy()->Character().Stats().Health() < health; });
    journey.Expect(!Sight::Bounds("AirStrike/Attention"), "the spent air strike to go dark");
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    Spawns::PlaceATitan(journey.GetServer(), DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude, VIVUR,
                        STOPS);
    HostTheFight(journey);
    VivurFight::MapTheRoomAndPlaceTheTurret(journey);

    journey.WaitFor("the vivur in the room", [] {
        const auto enemies = InTheFight<Tavro::CombinerEnemyObjectManager>();
        return enemies && enemies->TryGetObject("vivur");
    });
    journey.WaitFor("the stations", [] {
        const auto stations = InTheFight<Tavro::StationObjectManager>();
        return stations && !stations->SpawnedShieldStations().empty() && !stations->SpawnedAirStrikeStations().empty();
    });
    journey.RunSeconds(1);
    VivurFight::HoldThePhoneUpToTheVivur(journey);
    journey.Screenshot("vivur");
    HackTooSoon(journey);
    ShowTheSky(journey);

    // The vivur fires its first volley: two projectiles fly at the players.
    journey.WaitFor("a volley", [] { return static_cast<bool>(AProjectileInTheAir()); });
    journey.RunSeconds(2);
    journey.Screenshot("volley");

    // The turret shoots one of them down, three hits for its health; the other lands and costs the fight time.
    const Ref<Tavro::CombinerProjectile> target = AProjectileInTheAir();
    const Tavro::OrmekObjectHandle handle = target->Info()->Handle();
    const auto loop = InTheFight<Tavro::CombinerInteractionManager>();
    const DateTime endBefore = Fights()->Session()->EndTime();
    for (int shot = 0; shot < 3; ++shot) {
        loop->AttackProjectile(handle, Turret(), shot == 2);
        journey.RunSeconds(2.1);
    }
    journey.WaitFor("the shot-down projectile to go", [&] {
        const auto projectiles = InTheFight<Tavro::CombinerProjectileObjectManager>();
        return !projectiles->TryGetObject(handle);
    });
    journey.WaitFor("the other projectile to land", [] { return !AProjectileInTheAir(); });
    journey.WaitFor("the landing to cost the fight its time",
                    [&] { return Fights()->Session()->EndTime() < endBefore; });

    // A shot at what is gone: the server refuses it, and the shared ammo stays as it was.
    const int32_t ammoForTheShot = Ammo();
    loop->AttackProjectile(handle, Turret(), true);
    journey.RunSeconds(4.5);
    journey.Expect(Ammo() == ammoForTheShot, "the refused shot to cost no ammo");

    // A pickup lies on the floor: collecting it refills the shared ammo.
    journey.WaitFor("a pickup", [] {
        const auto pickups = InTheFight<Tavro::VivurAmmoPickupObjectManager>();
        return pickups && !pickups->ObjectRecords().empty() && pickups->ObjectRecords().begin()->second->Instance();
    });
    WalkIntoThePickup(journey);

    StunAndStrike(journey);

    // The player walks up to the air-strike station: its screen shows the station's charge.
    const auto stations = InTheFight<Tavro::StationObjectManager>();
    journey.Tap("Proximity");
    journey.RunSeconds(0.5);
    ManTheStation<Tavro::AirStrikeStationViewController>(journey, stations->SpawnedAirStrikeStations().front());
    journey.Screenshot("air-strike-station");

    // At the shield station, holding the button for two seconds raises a bubble over the players.
    const Ref<Tavro::PowerStation> shield = stations->SpawnedShieldStations().front();
    ManTheStation<Tavro::PowerStationViewController>(journey, shield);
    journey.Screenshot("shield-station");
    Hold(journey, "Use", 2.3);
    journey.WaitFor("the shield", [&] { return shield->IsShieldActive(); });
    // The station's charge refills while the shield stands, so its screen is put away for the picture to settle
    // before the shield drops.
    Scenes::FindComponent<Tavro::StationViewControllerHandler>()->DismissStationView();
    journey.WaitFor("the station's screen put away",
                    [] { return !Scenes::FindComponent<Tavro::PowerStationViewController>(); });
    journey.Screenshot("shield");
    journey.Expect(shield->IsShieldActive(), "the shield still up in its picture");
    ScanAndCommand(journey);
    HackTheShield(journey);

    // With the rule off, the player's own turret shows wherever the player stands, with the shield and the strike.
    journey.Tap("Proximity");
    journey.WaitFor("the turret's screen",
                    [] { return static_cast<bool>(Scenes::FindComponent<Tavro::TurretStationViewController>()); });
    journey.RunSeconds(0.5);
    journey.Screenshot("turret-station");

    // The developers' panel shows the minimap; the log lists what happened.
    const auto panel = Scenes::FindComponent<Tavro::CombinerDebugPanelView>();
    panel->SetOpen();
    journey.RunFrames(2);
    journey.Tap("MinimapButton");
    journey.RunSeconds(0.5);
    journey.Expect(!Scenes::FindComponent<Tavro::CombinerMinimapView>()->Hidden(), "the minimap to show");
    journey.Expect(!Scenes::FindComponent<Tavro::VivurCombatLogScrollView>()->Lines().empty(), "lines in the log");
    journey.Screenshot("minimap-and-log");
    panel->SetClosed();

    // Nobody shoots any more, and the fight's time runs out: the players lose.
    journey.GetServer().SetNow(Fights()->Session()->EndTime() + Duration::FromSeconds(2));
    journey.WaitFor("the loss", [] {
        const auto states = InTheFight<Tavro::CombinerGameStateManager>();
        return states && states->CurrentStateID() == Tavro::CombinerGameState::Lose;
    });
    journey.WaitFor("the results",
                    [] { return static_cast<bool>(Scenes::FindComponent<Tavro::CombinerResultsViewController>()); });
    journey.RunSeconds(1);
    journey.Screenshot("lost");
}

const Script
    SCRIPT("Hosts a vivur's fight: the sky shows where the wall was, the vivur fires, the turret shoots a projectile "
           "down, another lands, a "
           "refused shot, walking into a pickup refills the ammo, the shield station shields the players, the "
           "scanner marks the vivur's weak spots, the command station shows the room from above, the hacking "
           "station strips the vivur's shield once it has charged, and the landings lose the fight",
           &Play);

} // namespace

} // namespace Sandbox
