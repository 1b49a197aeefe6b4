/*
 * Plays a raid in which the player's robot faints on the first floor and comes back on the second.
 * The fight is lost on purpose by recharging only, so the scripted team-mates have to win the
 * floor. The journey follows the single automatic revive through the faint screen, the wait beside
 * the team and the lobby between the floors. Each stage waits for its screen or state before the
 * next tap, because the steps build on one another. The halved health is checked twice, on the
 * lobby's bar and in the fight's own state.
 */
#include "account/api/player/IPlayerManager.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "protocol/core/Rpc.h"
#include "protocol/emote/EmoteRpc.h"
#include "raid/flow/RaidManager.h"
#include "raid/inraid/RaidPlayerStatsView.h"
#include "raid/inraid/RaidTeamView.h"
#include "raid/inraid/RemotePlayerActionView.h"
#include "raid/lobby/LobbyPlayerInfoCell.h"
#include "raid/lobby/RaidLobbyViewController.h"
#include "raid/results/RaidFaintViewController.h"
#include "raid/results/RaidLevelTransitionViewController.h"
#include "sandbox/journeys/Combat.h"
#include "sandbox/journeys/RaidSteps.h"
#include "sandbox/journeys/driver/Journey.h"
#include "ui/progress/ProgressBarUIView.h"
#include "widgets/emotes/EmoteUIView.h"

#include <cmath>

namespace Sandbox {

namespace {

// Resolved anew at each call, so the polling conditions below hold no reference between looks.
Ref<Tavro::RaidManager> Raids()
{
    return Contexts::Root()->Resolve<Tavro::RaidManager>();
}

void Play(Journey& journey)
{
    RaidSteps::PlayToTheRaid(journey);
    RaidSteps::OpenPreRaid(journey);
    journey.Tap("Join a team");
    journey.WaitForText("Use your daily raid pass?");
    journey.Tap("Use pass");
    journey.WaitFor("the raid lobby",
                    [] { return Scenes::FindComponent<Tavro::RaidLobbyViewController>() != nullptr; });
    journey.WaitForText("Wren");

    // The public lobby starts only when its joining minute ends, so the waits from here on need
    // more than a minute of patience.
    journey.SetPatience(90);
    RaidSteps::WaitOutTheJoiningMinute(journey);
    RaidSteps::WaitForTheFirstTurn(journey);
    // The two are Wren and Osk; the step waits until exactly that many robots have been spawned
    // beside the player.
    RaidSteps::ExpectTheTeamInSight(journey, 2);

    // The player only recharges, so the robot faints on the first floor while Wren and Osk still stand.
    Combat::FightToTheEnd(journey, Combat::Style::Recharge, false);
    journey.WaitForText("Your robot has fainted");
    journey.WaitForText("Revive next floor");
    journey.Expect(Combat::LocalPlayer() && Combat::LocalPlayer()->RemainingAutoReviveCount == 1,
                   "one automatic revive left");
    journey.WaitFor("the revive awaited", [] {
        const auto raids = Raids();
        return raids && raids->IsAwaitingRevive();
    });
    journey.RunSeconds(0.5);
    journey.Screenshot("fainted");
    journey.Tap("Revive next floor");
    journey.WaitFor("the faint screen closed", [] { return !Scenes::FindComponent<Tavro::RaidFaintViewController>(); });

    // While waiting, the player cheers the team on, and Wren waves back.
    journey.Tap("Raid/Emotes/Emote");
    journey.RunSeconds(0.3);
    journey.Tap("EmoteList/EmoteIcon(Clone)");
    // The count is compared with 1 and not with an earlier reading, so this must stay the
    // journey's first emote.
    journey.WaitFor("the emote sent", [&] { return journey.GetServer().Count(Protos::Method::SEND_RAID_EMOTE) == 1; });
    journey.WaitFor("Wren's wave", [] {
        const auto team = Scenes::FindComponent<Tavro::RaidTeamView>();
        // TryGet gives a pointer to the stored reference, so both the pointer and the reference
        // are tested before the view is used.
        const auto* view = team ? team->PlayerStatsViews().TryGet("Wren") : nullptr;
        return view && *view && !(*view)->GetComponentsInChildren<Tavro::EmoteUIView>().empty();
    });
    journey.RunSeconds(0.4);
    journey.Screenshot("waiting");

    // A team-mate's strike sends a spark from that one's numbers toward the enemy, aimed through the fight's camera.
    journey.WaitFor("a team-mate's spark flying at the enemy", [] {
        // One spark with a valid target and a screen position other than zero is enough; the
        // others may still lack an aim.
        for (const auto& spark : Scenes::FindComponents<Tavro::RemotePlayerActionViewBase>())
            if (spark->HasValidTarget() && spark->GetTargetPosition() != Vector2::Zero())
                return true;
        return false;
    });

    // The team-mates finish the floor through the shared log, and the floor is won for all.
    journey.WaitFor("the floor won by the team",
                    [] { return Scenes::FindComponent<Tavro::RaidLevelTransitionViewController>() != nullptr; });
    journey.RunSeconds(1);
    journey.Screenshot("floor-won");

    // The lobby between the floors shows the player's robot coming back at half its health.
    journey.Tap("To the lobby");
    journey.WaitFor("the lobby between the floors",
                    [] { return Scenes::FindComponent<Tavro::InterstitialRaidLobbyViewController>() != nullptr; });
    journey.RunSeconds(1);
    {
        const auto lobby = Scenes::FindComponent<Tavro::InterstitialRaidLobbyViewController>();
        const std::string me = Contexts::Root()->Resolve<Tavro::IPlayerManager>()->Codename();
        const Ref<Tavro::LobbyPlayerInfoCell>* cell = lobby ? lobby->LobbyPlayerCells().TryGet(me) : nullptr;
        const auto bar = cell && *cell ? (*cell)->HealthBar() : nullptr;
        // Half is rounded down, as a maximum of 135 gives 67. The maximum must be above zero, or
        // an unfilled bar would pass with 0 equal to 0.
        journey.Expect(bar && bar->MaxValue() > 0 && bar->Value() == std::floor(bar->MaxValue() * 0.5f),
                       "the player's robot shown revived at half its health");
    }
    journey.Screenshot("revival");

    // Enemies are counted from 0, so index 1 is the second floor. Asking for health above zero
    // keeps the wait going until the robot is back on its feet, and asking for a local player
    // covers the dereferences that follow.
    journey.WaitFor("the next floor's fight", [] {
        const auto raids = Raids();
        return Combat::IsInFight() && raids && raids->CurrentEnemyIndex() == 1 && Combat::LocalPlayer()
               && Combat::LocalPlayer()->Character.Stats.Health > 0;
    });
    const std::optional<Tavro::CombatPlayer> revived = Combat::LocalPlayer();
    // Integer division rounds down just as the floor in the lobby's check does, so 135 gives 67 in
    // both places.
    journey.Expect(revived->Character.Stats.Health == revived->Character.Stats.MaxHealth / 2,
                   "the robot back at half its health on the second floor");
    // The count was 1 at the faint, so 0 shows that the return used up that revive.
    journey.Expect(revived->RemainingAutoReviveCount == 0, "the revive spent");
    journey.WaitFor("the second floor's first turn",
                    [] { return Combat::ScreenState() == Protos::CombatV2::CombatV2Proto_CombatState::PICK_MOVE; });
    journey.RunSeconds(1);
    journey.Screenshot("floor-2");
}

const Script SCRIPT("Faints on the raid's first floor while the scripted team-mates stand, waits for the revive and "
                    "cheers them on, sees them win the floor, and comes back at half health on the second",
                    &Play);

} // namespace

} // namespace Sandbox
