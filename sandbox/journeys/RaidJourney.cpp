#include "account/player/IPlayerManager.h"
#include "account/profile/ProfileViewController.h"
#include "characters/templates/CharacterLoadoutTemplate.h"
#include "characters/templates/ICharacterLoadoutGameMasterTemplates.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "protocol/core/Rpc.h"
#include "protocol/emote/EmoteRpc.h"
#include "raid/RaidInstaller.h"
#include "raid/background/RaidBackgroundCharacterManager.h"
#include "raid/emotes/EmoteUIView.h"
#include "raid/inraid/RaidPlayerStatsView.h"
#include "raid/inraid/RaidTeamView.h"
#include "raid/lobby/LobbyPlayerInfoCell.h"
#include "raid/lobby/RaidLobbyViewController.h"
#include "raid/results/RaidLevelTransitionViewController.h"
#include "raid/results/RaidResultsViewController.h"
#include "sandbox/journeys/Combat.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/MapScreen.h"
#include "sandbox/journeys/RaidSteps.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/server/features/Raids.h"
#include "ui/progress/ProgressBarUIView.h"

#include <algorithm>

namespace Sandbox {

namespace {

constexpr int FLOORS = 3;

void Play(Journey& journey)
{
    RaidSteps::PlayToTheRaid(journey);
    journey.RunSeconds(1);
    journey.Screenshot("raid-on-map");

    RaidSteps::OpenPreRaid(journey);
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

    // The public lobby starts when its joining minute ends; the lobby polls meanwhile.
    journey.SetPatience(90);
    RaidSteps::WaitForTheFirstTurn(journey);
    // The team-mates' robots stand behind the player's.
    journey.WaitFor("both team-mates' robots behind the fight", [] {
        const auto installer = Scenes::FindComponent<Tavro::RaidInstaller>();
        const auto context = installer ? Contexts::Of(installer->GetSceneObject()) : nullptr;
        const auto manager = context ? context->Resolve<Tavro::RaidBackgroundCharacterManager>() : nullptr;
        if (!manager || manager->SpawnedCharacters().size() != 2)
            return false;
        return std::ranges::all_of(manager->SpawnedCharacters(),
                                   [](const auto& entry) { return entry.second->Model && entry.second->IsActive; });
    });
    journey.RunSeconds(0.5);
    journey.Screenshot("floor-1");

    // An emote goes to the whole team, and Wren waves back beside Wren's numbers.
    journey.Tap("Raid/Emotes/Emote");
    journey.RunSeconds(0.3);
    journey.Screenshot("emotes");
    journey.Tap("EmoteList/EmoteIcon(Clone)");
    journey.WaitFor("the emote sent", [&] {
        const auto sent = journey.GetServer().Received<Protos::Method::SEND_RAID_EMOTE>();
        return sent.size() == 1 && sent.front().Emote != Protos::Emote::EmoteType::EMOTE_TYPE_UNSET
               && sent.front().ReceiverCodename.empty();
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
        journey.Expect(bar && bar->Value() == float(Sandbox::Raids::TeammateHealth("Wren")),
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
}

const Script SCRIPT("Taps the raid on the home region, joins a public lobby with the daily pass, fights its three "
                    "floors beside two scripted team-mates and collects the raid's rewards",
                    &Play);

} // namespace

} // namespace Sandbox
