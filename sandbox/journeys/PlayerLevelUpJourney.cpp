/*
 * Gives the player enough XP on the server while the map is on screen and follows the level-up
 * that starts without a tap. The XP reaches the client, the level-up screen appears, the server
 * grants the level, and the level's rewards are revealed and collected on a second screen. Server
 * and client are checked separately, since the client's own level is awaited only after the
 * sequence has ended. The map has to be on top before the XP is set, so that the level-up starts
 * from there.
 */
#include "account/api/progression/IPlayerProgressionManager.h"
#include "account/progression/PlayerLevelUpViewController.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "inventory/rewards/RewardsSequencer.h"
#include "inventory/rewards/RewardsViewController.h"
#include "inventory/screens/ResourceDrawerViewController.h"
#include "map/screen/MapViewController.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "ui/api/screens/IUIManager.h"
#include "ui/controls/UIButton.h"

namespace Sandbox {

namespace {

using Track = Protos::Player::PlayerProgressionTrackType;

/// More than the 500 that the second level takes.
constexpr int64_t XP_FOR_LEVEL_TWO = 600;

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);
    const auto ui = Contexts::Root()->Resolve<Tavro::IUIManager>();
    // Once the welcome banners have gone, the map's screen and its drawer are on top.
    journey.WaitFor("the map's screen on top", [&] {
        // Either controller will do, as the drawer can lie over the map's own screen.
        const auto top = ui->CurrentViewController();
        return top.As<Tavro::MapViewController>() || top.As<Tavro::ResourceDrawerViewController>();
    });

    // XP earned elsewhere reaches the client while the player stands on the map.
    Server& server = journey.GetServer();
    const std::string accountId = server.AccountIds().at(0);
    {
        // Level 1 with 600 XP is past the 500 needed, so CanLevelUp turns true once the client
        // hears of it. The inner scope lets go of the account before the waits begin.
        auto account = server.GetAccount(accountId);
        PlayerInventory(server, *account).SetProgression(Track::PLAYER_PROGRESSION_TRACK_DEFAULT, 1, XP_FOR_LEVEL_TWO);
    }
    const auto progression = Contexts::Root()->Resolve<Tavro::IPlayerProgressionManager>();
    journey.WaitFor("the player's XP to reach the client",
                    [&] { return progression->CanLevelUp(Track::PLAYER_PROGRESSION_TRACK_DEFAULT); });
    journey.WaitForText("Level up!");
    // Searches the scene on each call, so it gives null until the screen exists; the wait below
    // tests for that first.
    const auto screen = [] { return Scenes::FindComponent<Tavro::PlayerLevelUpViewController>(); };
    // The button becoming usable is taken as the sign that the server has answered, so the
    // server's level is read only after it.
    journey.WaitFor("the server's answer",
                    [&] { return screen() && screen()->CollectRewardsButton()->IsInteractable(); });
    journey.RunSeconds(0.5);
    journey.Screenshot("level-up");
    journey.Expect(server.GetAccount(accountId)
                           ->Get<InventoryState>()
                           .progression.TryGet(int32_t(Track::PLAYER_PROGRESSION_TRACK_DEFAULT))
                           ->Level
                       == 2,
                   "the server to grant the level");
    journey.Tap("Continue");

    const auto sequencer = Contexts::Root()->Resolve<Tavro::RewardsSequencer>();
    // The level's rewards follow on their own screen.
    journey.WaitFor("the level's rewards to be revealed", [] {
        // The list is tested for being empty before front() is used, as the rewards screen may not
        // exist on the first polls.
        const auto screens = Scenes::FindComponents<Tavro::RewardsViewController>();
        return !screens.empty() && screens.front()->IsRevealSequenceFinished();
    });
    journey.RunSeconds(1);
    journey.Screenshot("rewards");
    journey.Tap("Collect");
    // The screen can be gone while the sequencer still has work, so both have to be finished.
    journey.WaitFor("the sequence to end", [&] {
        return Scenes::FindComponents<Tavro::RewardsViewController>().empty() && !sequencer->SequenceIsInProgress();
    });
    journey.WaitFor("the new level in the client", [&] {
        return progression->TryGetProgressionInfo(Track::PLAYER_PROGRESSION_TRACK_DEFAULT)->CurrentLevel == 2;
    });
    journey.Expect(!progression->CanLevelUp(Track::PLAYER_PROGRESSION_TRACK_DEFAULT), "nothing left to level up");
    journey.RunSeconds(1);
    // The extra second gives a repeated level-up time to appear before its absence is checked.
    journey.Expect(!Scenes::FindComponent<Tavro::PlayerLevelUpViewController>(), "the level-up shown once");
    journey.Screenshot("back-on-the-map");
}

const Script SCRIPT("Levels the player up on the map as soon as the XP for the next level arrives, through the "
                    "server, and back to the map",
                    &Play);

} // namespace

} // namespace Sandbox
