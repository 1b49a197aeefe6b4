#include "sandbox/journeys/RaidSteps.h"

#include "account/api/player/IPlayerManager.h"
#include "account/profile/ProfileViewController.h"
#include "characters/api/templates/CharacterLoadoutTemplate.h"
#include "characters/api/templates/ICharacterLoadoutGameMasterTemplates.h"
#include "di/Context.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "inventory/rewards/RewardsViewController.h"
#include "map/api/regions/RegionState.h"
#include "map/regions/state/RegionStateManager.h"
#include "protocol/combatv2/CombatV2.h"
#include "protocol/core/Rpc.h"
#include "protocol/emote/EmoteRpc.h"
#include "raid/RaidInstaller.h"
#include "raid/background/RaidBackgroundCharacterManager.h"
#include "raid/emotes/EmoteUIView.h"
#include "raid/inraid/RaidPlayerStatsView.h"
#include "raid/inraid/RaidTeamView.h"
#include "raid/lobby/LobbyPlayerInfoCell.h"
#include "raid/lobby/RaidLobbyViewController.h"
#include "raid/map/MapRegionRaidPOI.h"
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
#include "sandbox/server/features/MapObjects.h"
#include "sandbox/server/features/Raids.h"
#include "sandbox/server/features/ServedSettings.h"
#include "ui/modals/MultipageAlertModalViewController.h"
#include "ui/progress/ProgressBarUIView.h"
#include "widgets/lootbox/LootBoxViewController.h"

#include <algorithm>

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

/// Whether a team-mate's robot, seen through the fight's camera, stands whole in the frame and left of the team's
/// panels, so that the player sees who fights beside them.
bool StandsClearOfTheTeam(const Tavro::CharacterModel& model)
{
    Ref<Camera> fight;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->GetSceneObject().Path().ends_with("Arena/Camera"))
            fight = camera;
    }
    const auto team = Scenes::FindComponent<Tavro::RaidTeamView>();
    const auto panels = team ? team->GetSceneObject().GetComponent<RectTransform>() : nullptr;
    const auto renderers = model.GetSceneObject().GetComponentsInChildren<Renderer>();
    if (!fight || !panels || renderers.empty())
        return false;
    Bounds body = renderers.front()->WorldBounds();
    for (const Ref<Renderer>& renderer : renderers)
        body.Encapsulate(renderer->WorldBounds());
    std::optional<Rect> seen;
    for (const Vector3 corner :
         {body.Min(), body.Max(), Vector3{body.Min().x, body.Max().y, body.Min().z},
          Vector3{body.Max().x, body.Min().y, body.Max().z}, Vector3{body.Min().x, body.Min().y, body.Max().z},
          Vector3{body.Max().x, body.Max().y, body.Min().z}, Vector3{body.Min().x, body.Max().y, body.Max().z},
          Vector3{body.Max().x, body.Min().y, body.Min().z}}) {
        const Vector3 onScreen = fight->WorldToScreenPoint(corner);
        if (onScreen.z <= 0)
            return false;
        seen = seen ? Rect::FromMinMax(Engine::Min(seen->Min(), onScreen.XY()), Engine::Max(seen->Max(), onScreen.XY()))
                    : Rect{onScreen.x, onScreen.y, 0, 0};
    }
    const Rect frame{0, 0, float(Engine::Screen::Width()), float(Engine::Screen::Height())};
    return frame.Contains(seen->Min()) && frame.Contains(seen->Max()) && !seen->Overlaps(panels->ScreenRect());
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
    if (Scenes::FindComponent<Tavro::MultipageAlertModalViewController>()) {
        journey.WaitForText("Your ultimate");
        journey.Tap("Got it");
    }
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
    // The team-mates' robots stand beside the player's.
    journey.WaitFor("both team-mates' robots behind the fight", [] {
        const auto manager = BackgroundCharacters();
        if (!manager || manager->SpawnedCharacters().size() != 2)
            return false;
        return std::ranges::all_of(manager->SpawnedCharacters(),
                                   [](const auto& entry) { return entry.second->Model && entry.second->IsActive; });
    });
    journey.RunSeconds(0.5);
    for (const auto& [codename, character] : BackgroundCharacters()->SpawnedCharacters())
        journey.Expect(StandsClearOfTheTeam(*character->Model),
                       codename + "'s robot whole in the fight's frame and clear of the team's panels");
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
    // A team-mate's bar shows that robot's whole health.
    {
        const auto team = Scenes::FindComponent<Tavro::RaidTeamView>();
        const auto* wren = team ? team->PlayerStatsViews().TryGet("Wren") : nullptr;
        const auto bar = wren && *wren ? (*wren)->GetComponentInChildren<Tavro::ProgressBarUIView>() : nullptr;
        journey.Expect(bar && bar->Value() == float(Raids::TeammateHealth("Wren")),
                       "Wren's bar at Wren's whole health");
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
    // for the player's friends, which the scripted team-mates are not.
    journey.Tap("Wren");
    journey.WaitForText("View profile");
    journey.RunSeconds(1.5);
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
