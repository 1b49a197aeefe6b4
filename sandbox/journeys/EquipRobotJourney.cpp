/*
 * Walks one robot change through the screens and checks each stage where it can be observed: by
 * the components in the scene, by the text and bounds in sight, and by the account the server
 * holds. The steps form one chain, since each tap needs the screen that the step before it opened.
 * The helpers wait for a state instead of assuming it, and Play adds short rests before most of
 * its screenshots.
 */
#include "characters/abilities/UltLoadoutViewController_V2.h"
#include "characters/buddy/BuddyBot.h"
#include "characters/roster/BotsViewController_V2.h"
#include "characters/screens/BotDetailsViewController.h"
#include "characters/screens/BotLoadoutViewController_V2.h"
#include "characters/screens/CharacterSelectViewController.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "map/avatar/MapAvatarController.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Inventory.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "widgets/tooltips/UITooltipViewController.h"

namespace Sandbox {

namespace {

using Protos::Common::Character;

/// Pixels between two right edges that a player sees as one.
constexpr float FLUSH = 4;
/// Within this many units of the avatar, the buddy walks beside it.
constexpr float BESIDE = 20;

// Looked up afresh at each call and null while the scene has no buddy, so a wait that uses it sees
// the robot of that moment and not one from before the change.
Ref<Tavro::BuddyBot> Buddy()
{
    return Scenes::FindComponent<Tavro::BuddyBot>();
}

// The component can be found as soon as the screen exists, so the extra second gives the screen
// time to settle before the next screenshot or tap.
template <class Screen>
void WaitForScreen(Journey& journey, std::string_view what)
{
    journey.WaitFor(what, [] { return bool(Scenes::FindComponent<Screen>()); });
    journey.RunSeconds(1);
}

/// The buddy walks beside the avatar before a tap on it opens its loadout.
void WaitForTheBuddyBeside(Journey& journey)
{
    // The buddy can be in the scene before its model is, so both are required here. The wait below
    // relies on this one and uses the buddy without a null test.
    journey.WaitFor("the buddy's model", [] { return Buddy() && Buddy()->GetCharacterModel(); });
    const Ref<Tavro::MapAvatarController> avatar = Scenes::FindComponent<Tavro::MapAvatarController>();
    journey.WaitFor("the buddy beside the avatar",
                    [&] { return Distance(Buddy()->GetTransform().Position(), avatar->AvatarPosition()) < BESIDE; });
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    journey.WaitFor("Kestrin as the buddy",
                    [] { return Buddy() && Buddy()->Character() == Character::CHARACTER_KESTRIN; });

    WaitForTheBuddyBeside(journey);
    // The call that opens the loadout sits inside the check: its result says whether the tip came
    // up, and dropping the check would drop the step too.
    journey.Expect(Inventory::OpenTheBuddysLoadout(journey), "the loadout's tip, the first time it opens");
    journey.Screenshot("loadout");
    // Each value ends where its bar does, under the level's.
    for (const auto& [value, bar] : {std::pair("/200", "Stats/Xp/Bar"), std::pair("/600", "Stats/Health/Bar")}) {
        const auto valueBounds = Sight::Bounds(value);
        const auto barBounds = Sight::Bounds(bar);
        // Missing bounds fail the check as well. Right edges at 500 and 503 pass; 500 and 504
        // differ by the full 4 and fail.
        journey.Expect(valueBounds && barBounds && std::abs(valueBounds->XMax() - barBounds->XMax()) < FLUSH,
                       fmt::format("\"{}\" to end where its bar does", value));
    }

    journey.Tap("Ultimate");
    WaitForScreen<Tavro::UltLoadoutViewController_V2>(journey, "the ultimate's page");
    // The tap on "Robot" further down waits for this same component, and that wait would pass at
    // once if the overview had stayed beneath the page.
    journey.Expect(!Scenes::FindComponent<Tavro::BotLoadoutViewController_V2>(), "the page to replace the overview");
    journey.Screenshot("ultimate");
    // The header previews the equipped cards; a tap explains one, and a tap beside it closes the explanation.
    journey.Tap("Preview/Specials/A");
    WaitForScreen<Tavro::UITooltipViewController>(journey, "the card's tooltip");
    journey.RunSeconds(0.5);
    journey.Screenshot("card-tooltip");
    journey.Tap("UITooltipViewController (Clone)/View/Background/Shade");
    journey.WaitFor("the tooltip to close", [] { return !Scenes::FindComponent<Tavro::UITooltipViewController>(); });

    journey.Tap("Robot");
    WaitForScreen<Tavro::BotLoadoutViewController_V2>(journey, "the overview again");
    journey.Tap("Profile");
    WaitForScreen<Tavro::BotDetailsViewController>(journey, "the buddy's profile");
    journey.Screenshot("profile");

    journey.Tap("Change buddy");
    journey.WaitFor("the robot picker", [] {
        const auto picker = Scenes::FindComponent<Tavro::CharacterSelectViewController>();
        // The picker can be there before its cells are, and the tap on Irisa needs a cell to land
        // on.
        return picker && !picker->Cells().empty();
    });
    journey.RunSeconds(1);
    journey.Screenshot("picker");
    journey.Tap("Irisa");

    journey.WaitForText("Your buddy has changed");
    journey.WaitFor("the profile to close", [] { return !Scenes::FindComponent<Tavro::BotDetailsViewController>(); });
    const std::string account = journey.GetServer().AccountIds().at(0);
    // The message on the screen is only the client's word, so the change is also read from the
    // account on the server.
    journey.Expect(journey.GetServer().GetAccount(account)->Get<CharacterLoadoutsState>().buddy.Character
                       == Character::CHARACTER_IRISA,
                   "the server to hold Irisa as the buddy");
    journey.Tap("BotLoadoutViewController_V2 (Clone)/View/SafeArea/Close");
    journey.WaitFor("Irisa on the map", [] {
        // The new character may be set before its model has loaded; without the last condition the
        // screenshot could show no robot.
        return Buddy() && Buddy()->Character() == Character::CHARACTER_IRISA && Buddy()->GetCharacterModel();
    });
    // This rest uses up part of the toast's time on screen, so lengthening it can make the check
    // below fail.
    journey.RunSeconds(2);
    journey.Screenshot("new-buddy");
    // The toast stays a few seconds; the map's top buttons stay in sight beside it and answer a tap meanwhile.
    journey.Expect(Sight::ShowsText("Your buddy has changed") && Sight::ShowsText("Robots"),
                   "the toast still up, and Robots in sight beside it");
    journey.Tap("Robots");
    journey.WaitFor("the roster", [] { return bool(Scenes::FindComponent<Tavro::BotsViewController_V2>()); });
}

const Script SCRIPT("Taps the buddy on the map, pages through its loadout and makes another robot the buddy", &Play);

} // namespace

} // namespace Sandbox
