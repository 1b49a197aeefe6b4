#include "account/settings/SettingsViewController.h"
#include "ar/api/vivur/CombinerCombatContext.h"
#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/vivur/screens/CombinerHostOrJoinViewController.h"
#include "debug/entry/DebugEntryViewController.h"
#include "di/Context.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/FriendsSteps.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/features/social/Friends.h"
#include "ui/screens/UIWindow.h"

namespace Sandbox {

namespace {

constexpr const char* DEBUG_SETTINGS = "account/settings/DebugSettings";

void OpenTheDevelopersTools(Journey& journey)
{
    // In the map's window, as the map's settings present them: they close with the map when a fight's scene comes.
    FirstLaunch::TheMapsContext()->Resolve<Tavro::UIWindow>()->Present(
        Content::Load<Tavro::SettingsViewController>(DEBUG_SETTINGS));
    journey.Tap("Developer tools");
    journey.WaitForText("Vivur fight by id");
    journey.RunSeconds(0.5);
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);
    Server& server = journey.GetServer();
    const std::string player = server.AccountIds().at(0);
    const std::string bo = FriendsSteps::AccountOf(server, "bo");
    FriendsSteps::Name(server, "bo", "BoRiver");
    server.GetAccount(bo)->Get<FriendshipState>().friends.push_back(player);
    // Bo is the first friend, whose profile the tools open.
    auto& friends = server.GetAccount(player)->Get<FriendshipState>().friends;
    friends.insert(friends.begin(), bo);

    OpenTheDevelopersTools(journey);
    journey.Screenshot("tools");

    // The player's own cross-game profile, over the tools until it is closed.
    journey.Tap("Cross-game profile");
    journey.WaitForText("Distance walked");
    journey.RunSeconds(0.5);
    journey.Screenshot("own-profile");
    journey.Tap("Close");
    journey.WaitForNoText("Distance walked");
    journey.WaitForText("Vivur fight by id");

    // The first friend's.
    journey.Tap("A friend's cross-game profile");
    journey.WaitForText("BoRiver");
    journey.RunSeconds(0.5);
    journey.Screenshot("friend-profile");
    journey.Tap("Close");
    journey.WaitForNoText("BoRiver");
    journey.WaitForText("Vivur fight by id");

    // The online-status onboarding, closed by its question's answer.
    journey.Tap("Online onboarding");
    journey.WaitForText("See who is playing");
    journey.RunSeconds(0.5);
    journey.Screenshot("online-onboarding");
    journey.Tap("Continue");
    journey.WaitForText("Show when you are online?");
    journey.Tap("Show it");
    journey.WaitForNoText("Show when you are online?");
    journey.WaitForText("Vivur fight by id");

    // A relic picked from the list, in a navigation stack that closes with the choice.
    journey.Tap("Relic picker");
    journey.WaitForText("QUORITE GEODE PINK");
    journey.RunSeconds(0.5);
    journey.Screenshot("relic-picker");
    journey.Tap("QUORITE GEODE PINK");
    journey.WaitForLog(std::string(Tavro::DebugEntryViewController::RELIC_CHOSEN) + " RELIC_QUORITE_GEODE_PINK");
    journey.WaitForNoText("Pick a relic");
    journey.WaitForText("Vivur fight by id");

    // A vivur fight by its id: the last three digits typed.
    journey.Tap("Vivur fight by id");
    journey.WaitForText("Start");
    journey.RunSeconds(0.5);
    for (const char* digit : {"Digit1", "Digit4", "Digit0", "Digit7"})
        journey.Tap(digit);
    journey.WaitForText("407");
    journey.Screenshot("vivur-fight-id");
    journey.Tap("Start");
    journey.WaitFor("the fight's set-up under way with that id", [] {
        const auto* context = Contexts::Root()->Resolve<Tavro::ICombinerSessionManager>()->Context();
        return context && context->CombatID == "407" && context->IsDebug;
    });
    // The fight's scene then loads, and its first screen asks whether to host or to join.
    journey.WaitFor("the fight's scene",
                    [] { return bool(Scenes::FindComponent<Tavro::CombinerHostOrJoinViewController>()); });
    journey.WaitForText("Host");
    journey.RunSeconds(1);
    journey.Screenshot("vivur-fight-setup");
}

const Script SCRIPT("Opens each row of the developers' tools once: a vivur fight by a typed id, the cross-game "
                    "profile, a friend's, the online onboarding and the relic picker",
                    &Play);

} // namespace

} // namespace Sandbox
