#include "sandbox/journeys/RaidSteps.h"

#include "account/api/player/IPlayerManager.h"
#include "account/profile/ProfileViewController.h"
#include "characters/api/templates/CharacterLoadoutTemplate.h"
#include "characters/api/templates/ICharacterLoadoutGameMasterTemplates.h"
#include "combat/combatants/CombatantSpawnSlot.h"
#include "combat/views/hud/CombatantUIView.h"
#include "di/Context.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "inventory/rewards/RewardsViewController.h"
#include "map/api/regions/RegionState.h"
#include "map/regions/raids/MapRegionRaidPOI.h"
#include "map/regions/state/RegionStateManager.h"
#include "protocol/combatv2/CombatV2.h"
#include "protocol/core/Rpc.h"
#include "protocol/emote/EmoteRpc.h"
#include "raid/RaidInstaller.h"
#include "raid/background/RaidBackgroundCharacterManager.h"
#include "raid/inraid/RaidPlayerStatsView.h"
#include "raid/inraid/RaidTeamView.h"
#include "raid/lobby/LobbyPlayerInfoCell.h"
#include "raid/lobby/RaidLobbyViewController.h"
#include "raid/results/RaidLevelTransitionViewController.h"
#include "raid/results/RaidResultsViewController.h"
#include "robots/models/CharacterModel.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/Combat.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/journeys/MapScreen.h"
#include "sandbox/journeys/Rewards.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/features/core/ServedSettings.h"
#include "sandbox/server/features/map/MapObjects.h"
#include "sandbox/server/features/raid/Raids.h"
#include "ui/modals/MultipageAlertModalViewController.h"
#include "ui/progress/ProgressBarUIView.h"
#include "widgets/emotes/EmoteUIView.h"
#include "widgets/lootbox/LootBoxViewController.h"

#include <algorithm>
#include <set>

namespace Sandbox::RaidSteps {

namespace {

constexpr int FLOORS = 3;
/// The end of a public lobby's joining minute is met in the usual frames, with the fight's scene coming.
constexpr int64_t LOBBY_END_IN_USUAL_FRAMES_MS = 2'000;

/// When the newest public lobby that a player of this server has joined stops taking players.
int64_t JoinEndOfThePublicLobby(Server& server)
{
    auto world = server.State<RaidWorld>();
    const SandboxLobby* newest = nullptr;
    for (const auto& [key, lobby] : world->lobbies) {
        if (!lobby.lobby.IsPrivate && !lobby.accounts.empty()
            && (!newest || lobby.lobby.CreationMs >= newest->lobby.CreationMs))
            newest = &lobby;
    }
    return newest ? newest->lobby.PlayerJoinEndMs : 0;
}

Ref<Tavro::RaidBackgroundCharacterManager> BackgroundCharacters()
{
    const auto installer = Scenes::FindComponent<Tavro::RaidInstaller>();
    const auto context = installer ? Contexts::Of(installer->GetSceneObject()) : nullptr;
    return context ? context->Resolve<Tavro::RaidBackgroundCharacterManager>() : nullptr;
}

Ref<Camera> TheFightsCamera()
{
    Ref<Camera> fight;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->GetSceneObject().Path().ends_with("Arena/Camera"))
            fight = camera;
    }
    return fight;
}

/// A robot as the fight's camera sees it: the screen's cells, CELL_PIXELS square, that each of its drawn parts
/// covers, the bounds of them all, and how far it stands from the camera.
struct SeenRobot {
    std::string name;
    std::set<std::pair<int, int>> cells;
    Rect bounds;
    float distance = 0;
};

constexpr float CELL_PIXELS = 3;
/// Below this a part is not drawn, as the robots' own bounds are.
constexpr float FAINTEST_ALPHA = 0.01f;

/// None while any drawn part of it is behind the camera.
std::optional<SeenRobot> Seen(std::string name, const Tavro::CharacterModel& model)
{
    const Ref<Camera> fight = TheFightsCamera();
    if (!fight)
        return std::nullopt;
    SeenRobot seen{std::move(name)};
    std::optional<Rect> all;
    for (const Ref<Renderer>& renderer : model.GetSceneObject().GetComponentsInChildren<Renderer>()) {
        const Ref<Material> material = renderer->SharedMaterial();
        if (!renderer->IsEnabled() || renderer->color.a * (material ? material->color.a : 1) < FAINTEST_ALPHA)
            continue;
        const Bounds part = renderer->WorldBounds();
        std::optional<Rect> onScreen;
        for (const Vector3 corner :
             {part.Min(), part.Max(), Vector3{part.Min().x, part.Max().y, part.Min().z},
              Vector3{part.Max().x, part.Min().y, part.Max().z}, Vector3{part.Min().x, part.Min().y, part.Max().z},
              Vector3{part.Max().x, part.Max().y, part.Min().z}, Vector3{part.Min().x, part.Max().y, part.Max().z},
              Vector3{part.Max().x, part.Min().y, part.Min().z}}) {
            const Vector3 point = fight->WorldToScreenPoint(corner);
            if (point.z <= 0)
                return std::nullopt;
            onScreen = onScreen ? Rect::FromMinMax(Engine::Min(onScreen->Min(), point.XY()),
                                                   Engine::Max(onScreen->Max(), point.XY()))
                                : Rect{point.x, point.y, 0, 0};
        }
        for (int x = int(std::floor(onScreen->x / CELL_PIXELS)); x <= int(std::floor(onScreen->XMax() / CELL_PIXELS));
             ++x) {
            for (int y = int(std::floor(onScreen->y / CELL_PIXELS));
                 y <= int(std::floor(onScreen->YMax() / CELL_PIXELS)); ++y)
                seen.cells.emplace(x, y);
        }
        all = all ? Rect::FromMinMax(Engine::Min(all->Min(), onScreen->Min()), Engine::Max(all->Max(), onScreen->Max()))
                  : *onScreen;
    }
    if (!all)
        return std::nullopt;
    seen.bounds = *all;
    seen.distance = Distance(fight->GetTransform().Position(), model.GetTransform().Position());
    return seen;
}

/// Whether a team-mate's robot stands whole in the frame and left of the team's panels, so that the player sees who
/// fights beside them.
bool StandsClearOfTheTeam(const SeenRobot& robot)
{
    const auto team = Scenes::FindComponent<Tavro::RaidTeamView>();
    const auto panels = team ? team->GetSceneObject().GetComponent<RectTransform>() : nullptr;
    const Rect frame{0, 0, float(Engine::Screen::Width()), float(Engine::Screen::Height())};
    return panels && frame.Contains(robot.bounds.Min()) && frame.Contains(robot.bounds.Max())
           && !robot.bounds.Overlaps(panels->ScreenRect());
}

/// The robot of a fighter of that slot, as the fight's camera sees it.
std::optional<SeenRobot> SeenIn(Tavro::SlotType type, std::string name)
{
    for (const Ref<Tavro::CombatantSpawnSlot>& slot : Scenes::FindComponents<Tavro::CombatantSpawnSlot>()) {
        if (slot->Type() != type)
            continue;
        const Ref<Tavro::CharacterModel> model = slot->GetComponentInChildren<Tavro::CharacterModel>();
        return model ? Seen(std::move(name), *model) : std::nullopt;
    }
    return std::nullopt;
}

/// Where the robot of a fighter of that slot stands; none before it is there.
std::optional<Vector3> FighterAt(Tavro::SlotType type)
{
    for (const Ref<Tavro::CombatantSpawnSlot>& slot : Scenes::FindComponents<Tavro::CombatantSpawnSlot>()) {
        if (slot->Type() != type)
            continue;
        const Ref<Tavro::CharacterModel> model = slot->GetComponentInChildren<Tavro::CharacterModel>();
        return model ? std::optional(model->GetTransform().Position()) : std::nullopt;
    }
    return std::nullopt;
}

/// Whether a robot stands on the player's half of the ring, nearer the player than the enemy along the line between
/// them, so that it reads as one of the player's team.
bool StandsOnThePlayersSide(Vector3 robot)
{
    const std::optional<Vector3> player = FighterAt(Tavro::SlotType::Player);
    const std::optional<Vector3> enemy = FighterAt(Tavro::SlotType::NPC);
    if (!player || !enemy)
        return false;
    const Vector3 across = (*enemy - *player).WithY(0);
    return Dot((robot - *player).WithY(0), across) < across.LengthSquared() / 2;
}

/// How much of a robot the robots nearer the camera may cover before it stands half behind them.
constexpr float MOST_HIDDEN = 0.15f;

/// The share of a robot's cells that nearer robots cover.
float HiddenShare(const SeenRobot& robot, std::span<const SeenRobot> all)
{
    size_t hidden = 0;
    for (const auto& cell : robot.cells) {
        hidden += std::ranges::any_of(
            all, [&](const SeenRobot& other) { return other.distance < robot.distance && other.cells.contains(cell); });
    }
    return robot.cells.empty() ? 1 : float(hidden) / float(robot.cells.size());
}

/// How long the team's robots are given to stand in sight once they are all there.
constexpr int TEAM_LOOKS = 40;
constexpr double TEAM_LOOK_SECONDS = 0.25;

constexpr const char* CAMERA_MOVING = "the fight's camera moving";

/// What keeps the player from seeing each robot of the fight: one outside the frame or under the team's panels, a
/// team-mate's on the enemy's side of the ring, one standing behind others, a team-mate's touching another robot, or a
/// fighter's label over a team-mate's. Nothing while the fight's camera moves.
std::vector<std::string> TeamFaults()
{
    const Ref<Camera> fight = TheFightsCamera();
    const auto blender = fight ? fight->GetSceneObject().GetComponent<CameraBlender>() : nullptr;
    if (!blender || blender->IsBlending() || !blender->LiveCamera()
        || blender->LiveCamera()->GetSceneObject().Name() != "IdleCam")
        return {CAMERA_MOVING};
    std::vector<std::string> faults;
    std::vector<SeenRobot> robots;
    for (auto [type, name] :
         {std::pair{Tavro::SlotType::Player, "the player"}, std::pair{Tavro::SlotType::NPC, "the enemy"}}) {
        if (std::optional<SeenRobot> robot = SeenIn(type, name))
            robots.push_back(std::move(*robot));
        else
            faults.push_back(fmt::format("{}'s robot out of sight", name));
    }
    for (const auto& [codename, character] : BackgroundCharacters()->SpawnedCharacters()) {
        std::optional<SeenRobot> robot = character->Model ? Seen(codename, *character->Model) : std::nullopt;
        if (!robot || !StandsClearOfTheTeam(*robot))
            faults.push_back(codename + "'s robot cut by the frame or under the team's panels");
        if (character->Model && !StandsOnThePlayersSide(character->Model->GetTransform().Position()))
            faults.push_back(codename + "'s robot on the enemy's side of the ring");
        if (robot)
            robots.push_back(std::move(*robot));
    }
    for (const SeenRobot& robot : robots) {
        if (const float hidden = HiddenShare(robot, robots); hidden > MOST_HIDDEN)
            faults.push_back(fmt::format("{}'s robot {:.0f}% behind others", robot.name, hidden * 100));
    }
    // The player and the enemy face each other and may stand close; a team-mate's robot touches no other robot, or
    // the player reads it as part of the duel, its body over the enemy's legs, or as one robot standing on another's
    // head.
    const size_t duel = robots.size() - BackgroundCharacters()->SpawnedCharacters().size();
    for (size_t mate = duel; mate < robots.size(); ++mate) {
        for (size_t other = 0; other < mate; ++other) {
            if (std::ranges::any_of(robots[mate].cells,
                                    [&](const auto& cell) { return robots[other].cells.contains(cell); }))
                faults.push_back(fmt::format("{}'s robot touching {}'s", robots[mate].name, robots[other].name));
        }
    }
    // A fighter's label, its name and numbers, lies over no team-mate's robot, or the player cannot tell whose it is.
    for (const Ref<Tavro::CombatantUIView>& label : Scenes::FindComponents<Tavro::CombatantUIView>()) {
        if (!label->GetSceneObject().IsActiveInHierarchy())
            continue;
        const Rect plate = label->GetSceneObject().GetComponent<RectTransform>()->ScreenRect();
        for (size_t mate = duel; mate < robots.size(); ++mate) {
            if (std::ranges::any_of(robots[mate].cells, [&](const auto& cell) {
                    return plate.Overlaps(Rect{float(cell.first) * CELL_PIXELS, float(cell.second) * CELL_PIXELS,
                                               CELL_PIXELS, CELL_PIXELS});
                }))
                faults.push_back(fmt::format("a fighter's label over {}'s robot", robots[mate].name));
        }
    }
    return faults;
}

bool AllRewardsRevealed()
{
    const auto screens = Scenes::FindComponents<Tavro::RewardsViewController>();
    return !screens.empty() && screens.front()->IsRevealSequenceFinished();
}

bool TheBoxIsOpen()
{
    return !Scenes::FindComponents<Tavro::LootBoxViewController>().empty();
}

/// Opens the rewards' box and collects them. The experience they bring may lift a robot or the player a level: each
/// level's screen, within the box or after it, is continued, until the box and every level's screen have gone.
void CollectTheRewards(Journey& journey)
{
    Geodes::OpenTheBox(journey);
    constexpr int MOST_SCREENS = 8;
    bool boxGone = false;
    for (int screen = 0; screen < MOST_SCREENS; ++screen) {
        journey.WaitFor("the rewards revealed, a level's screen, or the box gone",
                        [] { return AllRewardsRevealed() || Sight::ShowsText("Level up!") || !TheBoxIsOpen(); });
        if (Sight::ShowsText("Level up!")) {
            journey.RunSeconds(0.5);
            journey.Screenshot("raid-level-up");
            journey.Tap("Continue");
            journey.RunSeconds(1);
        } else if (AllRewardsRevealed()) {
            Rewards::CollectTheRewards(journey, "raid-loot");
            journey.RunSeconds(1);
        } else if (!std::exchange(boxGone, true)) {
            // The player's level comes up on the map a moment after the box has gone.
            journey.RunSeconds(2);
        } else {
            return;
        }
    }
    journey.Expect(false, "the box and the levels' screens to have gone");
}

} // namespace

Ref<Tavro::MapRegionRaidPOI> TheRaid()
{
    const Ref<Tavro::MapRegionRaidPOI> poi = Scenes::FindComponent<Tavro::MapRegionRaidPOI>();
    return poi && poi->RaidData() ? poi : nullptr;
}

void OpenRaids(Server& server)
{
    // With beacons off the server marks the home region visited, and the client claims it at once. Raids open at a
    // level that a new player has not reached: this server opens them at once.
    auto settings = server.State<ServedSettings>();
    settings->values.GlobalFeatureGateSettings.Mutable().EnableBeacons = false;
    settings->values.PlayerGameFeatureGateSettings.Mutable().RaidMinLevel = 1;
}

void PlayToTheRaid(Journey& journey)
{
    OpenRaids(journey.GetServer());
    ReachTheRaid(journey);
}

void ReachTheRaid(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    const std::string home = MapObjects::RegionAt(DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude).Id;
    journey.WaitFor("the home region claimed", [&] {
        Tavro::RegionState state = Tavro::RegionState::None;
        const auto states = MapScreen::Resolve<Tavro::RegionStateManager>();
        return states && states->TryGetRegionState(home, state) && state == Tavro::RegionState::Claimed;
    });
    journey.WaitFor("the raid's point of interest on the home region", [] { return TheRaid() != nullptr; });
    journey.Expect(TheRaid()->RaidStatus() == Tavro::MapRaidState::Active, "the raid to be open");
    journey.WaitFor("the raid in reach", [] { return TheRaid()->IsInteractable(); });
}

void OpenPreRaid(Journey& journey)
{
    journey.Tap("RegionInfo/Strip");
    journey.WaitForText("Join a team");
}

void MakePrivateLobby(Journey& journey)
{
    journey.Tap("Make a private lobby");
    journey.WaitForText("Use your daily raid pass?");
    journey.Tap("Use pass");
    journey.WaitForText("Your private lobby");
    journey.Tap("OK");
    journey.WaitForNoText("Your private lobby");
}

void WaitOutTheJoiningMinute(Journey& journey)
{
    // The lobby only polls meanwhile, which a slower phone's frames see as well.
    Server& server = journey.GetServer();
    const int64_t joinEnd = JoinEndOfThePublicLobby(server);
    journey.WaitQuietlyFor("the lobby's joining minute nearly over", [&] {
        return server.Now().ToUnixMilliseconds() >= joinEnd - LOBBY_END_IN_USUAL_FRAMES_MS
               || !Scenes::FindComponent<Tavro::RaidLobbyViewController>();
    });
}

void WaitForTheFirstTurn(Journey& journey)
{
    journey.WaitFor("the first floor's fight", [] { return Combat::IsInFight(); });
    journey.WaitFor("the first turn",
                    [] { return Combat::ScreenState() == Protos::CombatV2::CombatV2Proto_CombatState::PICK_MOVE; });
    journey.RunSeconds(0.5);
    journey.WaitFor("the first turn's numbers to land", &Combat::AreTheNumbersSettled);
    if (Scenes::FindComponent<Tavro::MultipageAlertModalViewController>()) {
        journey.WaitForText("Your ultimate");
        journey.Tap("Got it");
    }
}

void ExpectTheTeamInSight(Journey& journey, size_t mates)
{
    journey.WaitFor(fmt::format("{} team-mates' robots beside the player", mates), [mates] {
        const auto manager = BackgroundCharacters();
        if (!manager || manager->SpawnedCharacters().size() != mates)
            return false;
        return std::ranges::all_of(manager->SpawnedCharacters(),
                                   [](const auto& entry) { return entry.second->Model && entry.second->IsActive; });
    });
    // The robots play their owners' cards and the camera now and then drifts away and back while the player picks a
    // card: the team is looked at standing, through the camera at rest.
    std::vector<std::string> faults = TeamFaults();
    std::vector<std::string> atRest;
    for (int look = 0; look < TEAM_LOOKS && !faults.empty(); ++look) {
        if (faults.front() != CAMERA_MOVING)
            atRest = faults;
        journey.RunSeconds(TEAM_LOOK_SECONDS);
        faults = TeamFaults();
    }
    // A look that ends while the camera moves tells what was wrong when it last stood still.
    const std::vector<std::string>& told = faults.empty() || atRest.empty() ? faults : atRest;
    journey.Expect(faults.empty(), fmt::format("the team's robots in sight: {}", fmt::join(told, "; ")));
}

void PlayThePublicRaid(Journey& journey, const std::function<void(Journey&)>& inTheLobby)
{
    OpenPreRaid(journey);
    journey.WaitForText("Your daily raid pass is ready");
    journey.RunSeconds(0.5);
    journey.Screenshot("pre-raid");

    journey.Tap("Join a team");
    journey.WaitForText("Use your daily raid pass?");
    journey.Screenshot("daily-pass");
    const int joins = journey.GetServer().Count(Protos::Method::JOIN_LOBBY);
    journey.Tap("Use pass");
    journey.WaitFor("the raid lobby",
                    [] { return Scenes::FindComponent<Tavro::RaidLobbyViewController>() != nullptr; });
    journey.Expect(journey.GetServer().Count(Protos::Method::JOIN_LOBBY) == joins + 1, "one join");
    journey.WaitForText("Wren");
    journey.WaitForText("Osk");
    journey.RunSeconds(1);
    journey.Screenshot("lobby");
    // A long codename, such as a new player's from the word lists, stays clear of its row's level.
    for (const auto& [codename, cell] : Scenes::FindComponent<Tavro::RaidLobbyViewController>()->LobbyPlayerCells()) {
        const std::vector<std::string> over = Sight::TextsOver(codename);
        journey.Expect(over.empty(),
                       fmt::format("{}'s name clear of the lobby's other texts: {}", codename, fmt::join(over, ", ")));
    }
    // A team-mate's robot is measured at that team-mate's level for it, which the lobby names, not at the player's.
    {
        const auto lobby = Scenes::FindComponent<Tavro::RaidLobbyViewController>();
        const Ref<Tavro::LobbyPlayerInfoCell>* wren = lobby->LobbyPlayerCells().TryGet("Wren");
        const auto templates = Contexts::Root()->Resolve<Tavro::ICharacterLoadoutGameMasterTemplates>();
        const auto* skarra = templates->TryGetLoadout(Protos::Common::Character::CHARACTER_SKARRA);
        journey.Expect(wren && *wren && skarra && (*wren)->HealthBar()->MaxValue() == float(skarra->GetMaxHealth(3)),
                       "Wren's robot at Wren's own level 3");
    }
    if (inTheLobby)
        inTheLobby(journey);

    // The public lobby starts when its joining minute ends.
    journey.SetPatience(90);
    WaitOutTheJoiningMinute(journey);
    WaitForTheFirstTurn(journey);
    ExpectTheTeamInSight(journey, 2);
    journey.Screenshot("floor-1");

    // An emote goes to the whole team, and Wren waves back beside Wren's numbers.
    const size_t emotes = journey.GetServer().Received<Protos::Method::SEND_RAID_EMOTE>().size();
    journey.Tap("Raid/Emotes/Emote");
    journey.RunSeconds(0.3);
    journey.Screenshot("emotes");
    journey.Tap("EmoteList/EmoteIcon(Clone)");
    journey.WaitFor("the emote sent", [&] {
        const auto sent = journey.GetServer().Received<Protos::Method::SEND_RAID_EMOTE>();
        return sent.size() == emotes + 1 && sent.back().Emote != Protos::Emote::EmoteType::EMOTE_TYPE_UNSET
               && sent.back().ReceiverCodename.empty();
    });
    journey.WaitFor("Wren's wave", [] {
        const auto wren = Scenes::FindComponent<Tavro::RaidTeamView>();
        const auto* view = wren ? wren->PlayerStatsViews().TryGet("Wren") : nullptr;
        return view && *view && !(*view)->GetComponentsInChildren<Tavro::EmoteUIView>().empty();
    });
    journey.RunSeconds(0.4);
    journey.Screenshot("emote-answered");
    // A team-mate's bar shows half that robot's health, rounded up.
    {
        const auto team = Scenes::FindComponent<Tavro::RaidTeamView>();
        const auto* wren = team ? team->PlayerStatsViews().TryGet("Wren") : nullptr;
        const auto bar = wren && *wren ? (*wren)->GetComponentInChildren<Tavro::ProgressBarUIView>() : nullptr;
        journey.Expect(bar && bar->Value() == float((Raids::TeammateHealth("Wren") + 1) / 2),
                       "Wren's bar at half Wren's health");
    }
    for (int floor = 1; floor <= FLOORS; ++floor) {
        Combat::FightToTheEnd(journey, Combat::Style::Win, false);
        if (floor == FLOORS)
            break;
        journey.WaitFor("the floor's transition",
                        [] { return Scenes::FindComponent<Tavro::RaidLevelTransitionViewController>() != nullptr; });
        journey.RunSeconds(3.5);
        journey.Screenshot("transition-" + std::to_string(floor));
        journey.WaitFor("the next floor's fight", [] {
            return Combat::IsInFight() && !Scenes::FindComponent<Tavro::RaidLevelTransitionViewController>();
        });
        // The floor's picture shows its enemy and the dealt hand, so it waits for the floor's first turn.
        journey.WaitFor("the next floor's first turn",
                        [] { return Combat::ScreenState() == Protos::CombatV2::CombatV2Proto_CombatState::PICK_MOVE; });
        journey.RunSeconds(1);
        journey.Screenshot("floor-" + std::to_string(floor + 1));
    }
    journey.WaitFor("the raid's results",
                    [] { return Scenes::FindComponent<Tavro::RaidResultsViewController>() != nullptr; });
    journey.WaitFor("the XP counted", [] {
        const auto results = Scenes::FindComponent<Tavro::RaidResultsViewController>();
        return results && results->AreRewardsReady();
    });
    journey.WaitForText("Raid won");
    journey.RunSeconds(1);
    journey.Screenshot("results");

    // A team-mate's card shows that member's robot and portrait in place of the player's XP; the profile opens only
    // for the player's friends, which the scripted team-mates are not. The title, the cards and the button stay where
    // the finger found them.
    const auto placeOfTheResults = [] {
        return std::pair(Sight::Bounds("Raid won"), Sight::Bounds("Collect rewards"));
    };
    const auto resultsBefore = placeOfTheResults();
    journey.Tap("Wren");
    journey.WaitForText("View profile");
    journey.RunSeconds(1.5);
    journey.Expect(resultsBefore.first && resultsBefore == placeOfTheResults(),
                   "the results' title and button in their place after a team-mate's card is chosen");
    journey.Screenshot("results-team-mate");
    journey.Tap("View profile");
    journey.RunSeconds(0.5);
    journey.Expect(!Scenes::FindComponent<Tavro::ProfileViewController>(),
                   "no profile of a team-mate who is no friend");
    journey.Tap(Contexts::Root()->Resolve<Tavro::IPlayerManager>()->Codename());
    journey.WaitForNoText("View profile");
    journey.Tap("Collect rewards");
    journey.RunSeconds(2);
    journey.Screenshot("loot-box");
    CollectTheRewards(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);
    journey.SetPatience(60);
}

} // namespace Sandbox::RaidSteps
