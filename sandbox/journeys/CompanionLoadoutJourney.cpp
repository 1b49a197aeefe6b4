/*
 * Drives the companion slots of two robots, Kestrin and Irisa, and then the companion that walks
 * with the buddy on the map. Play fills, swaps, empties and ranks up Kestrin's slots, moves
 * Blowback to Irisa, and puts Spark back on Kestrin, waiting after each change until the server's
 * loadout shows it. It then turns on the debug option that puts the companion on the map, and
 * checks that Spark rests beside the buddy, trails it on a walk and follows a new one. Each part
 * starts from the slots as the part before left them, so the steps cannot be reordered freely.
 */
#include "characters/buddy/BuddyBot.h"
#include "characters/buddy/BuddyBotTinkrel.h"
#include "characters/loadout/CharacterLoadoutManager.h"
#include "characters/roster/BotFocusedBotInfoCell_V2.h"
#include "characters/roster/BotsViewController_V2.h"
#include "characters/screens/BotLoadoutViewController_V2.h"
#include "companions/loadout/TinkrelLoadoutViewController_V2.h"
#include "companions/loadout/TinkrelSocketUpgradeViewController_V2.h"
#include "companions/loadout/TinkrelSwappingViewController_V2.h"
#include "core/options/GameOptions.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/avatar/MapAvatarFollower.h"
#include "map/followers/MapTinkrelFollower.h"
#include "map/screen/MapViewController.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/Companions.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "signals/DebugSignals.h"
#include "signals/SignalBus.h"
#include "widgets/tinkrels/TinkrelHalvorn.h"
#include "widgets/tooltips/UITooltipViewController.h"

namespace Sandbox {

namespace {

using namespace Companions;
using Protos::Common::Character;
using Track = Protos::Player::PlayerProgressionTrackType;

/// About 55 m north, at a walk.
constexpr double WALK_DEGREES = 0.0005;
// At this speed the walk of about 55 m takes some nine seconds.
constexpr double WALKING_METRES_PER_SECOND = 6;
/// A follower that walked on stays within this of the buddy.
constexpr float FOLLOWED_UNITS = 10;
// The furthest that the companion may be from the buddy while following. It is wider than the
// limit for standing at rest, because a companion on the move lags behind.
constexpr float NEAR_THE_BUDDY_UNITS = 12;
/// A companion at rest stands within one and a half times the buddy's radius of 3 from it, give or take the
/// buddy's last step.
constexpr float BESIDE_THE_BUDDY_UNITS = 5;

// Null while the screen is closed, which the waits use to see it come and go.
Ref<Tavro::TinkrelSwappingViewController_V2> Swapping()
{
    return Scenes::FindComponent<Tavro::TinkrelSwappingViewController_V2>();
}

// The same type of page serves each robot, so whoever needs a certain robot's page also compares
// its character.
Ref<Tavro::TinkrelLoadoutViewController_V2> Page()
{
    return Scenes::FindComponent<Tavro::TinkrelLoadoutViewController_V2>();
}

// Taps the cell of this companion on the swapping screen, which has to be open or on its way. What
// the tap does depends on the slot chosen there, so the caller waits for that choice first and for
// the server's slot afterwards.
void TapCompanion(Journey& journey, Kind kind)
{
    journey.WaitFor("the companion's cell", [&] {
        const auto screen = Swapping();
        return screen && std::ranges::any_of(screen->Cells(), [&](const auto& cell) {
                   return cell && cell->Tinkrel().TinkrelType() == kind;
               });
    });
    // The list is built again with each loadout update: the tap waits for the last one.
    journey.RunSeconds(1);
    // The cells are asked for again after the pause, since those seen by the wait may have been
    // replaced in the meantime.
    for (const auto& cell : Swapping()->Cells()) {
        if (cell->Tinkrel().TinkrelType() == kind) {
            TapOn(journey, *cell);
            return;
        }
    }
}

// True once at least this many companion views are active and have their model. A view whose model
// is still to come does not count, so that no picture is taken of an empty stage.
bool ModelsAreShown(size_t count)
{
    const auto views = Scenes::FindComponents<Tavro::TinkrelHalvorn>();
    return std::ranges::count_if(views,
                                 [](const auto& view) {
                                     return view->GetSceneObject().IsActiveInHierarchy() && view->GetTargetInstance();
                                 })
           >= std::ptrdiff_t(count);
}

/// The player reads the toast that answers a tap and waits for it to go, so that it is not pictured beside the
/// answer to a later tap, nor over the screen that comes next.
void ReadTheToast(Journey& journey, std::string_view text)
{
    journey.WaitForText(text);
    journey.WaitForNoText(text);
}

// Goes by way of the roster and the robot's loadout to its companions page. It starts from the map
// or from a roster that is still open: the Robots button is tapped only if there is no roster yet.
void OpenCompanionsPage(Journey& journey, Character robot)
{
    if (!Scenes::FindComponent<Tavro::BotsViewController_V2>())
        journey.Tap("Robots");
    journey.WaitFor("the roster", [] { return bool(Scenes::FindComponent<Tavro::BotsViewController_V2>()); });
    // Kept outside the condition, so that the cell found by the wait is still at hand for the tap.
    Ref<Tavro::BotFocusedBotInfoCell_V2> found;
    journey.WaitFor("the robot's cell", [&] {
        for (const auto& cell : Scenes::FindComponent<Tavro::BotsViewController_V2>()->Cells()) {
            if (cell->Character() == robot)
                found = cell;
        }
        return found && found->GetSceneObject().IsActiveInHierarchy();
    });
    journey.RunSeconds(1);
    // The button is searched for beneath the found cell, so that it is this robot's and not that
    // of another cell.
    for (const Ref<Transform>& child : found->GetComponentsInChildren<Transform>(true)) {
        if (child->GetSceneObject().Name() == "Open") {
            TapOn(journey, *child);
            break;
        }
    }
    journey.WaitFor("the robot's loadout",
                    [] { return bool(Scenes::FindComponent<Tavro::BotLoadoutViewController_V2>()); });
    journey.Tap("Icons/Companions");
    // An open page is not enough: it must belong to this robot and have its companions, or the
    // next taps would meet the wrong slots or an empty list.
    journey.WaitFor("the robot's companions page", [&] {
        const auto page = Page();
        return page && page->Character() == robot && !page->TinkrelData().empty();
    });
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    Grant(journey, SPARK, 1, 0);
    Grant(journey, BLOWBACK, 2, 1);
    UnlockCompanionSlots(journey, Character::CHARACTER_KESTRIN);
    // Irisa needs open slots as well, since Blowback moves to her later on.
    UnlockCompanionSlots(journey, Character::CHARACTER_IRISA);
    {
        // The block gives the account back before the wait that follows, which needs the server to
        // answer the client.
        Server& server = journey.GetServer();
        auto account = server.GetAccount(server.AccountIds().at(0));
        PlayerInventory inventory(server, *account);
        // Level 6 allows rank 2, and the points pay for it.
        inventory.SetProgression(Track::PLAYER_PROGRESSION_TRACK_CHARACTER_KESTRIN, 6, 0);
        // The 10 points are also the mark against which the rank-up's cost is checked later.
        inventory.SetBalance(PlayerInventory::Currency::UPGRADE_POINT, 10);
    }
    WaitForCompanions(journey, 2);

    OpenCompanionsPage(journey, Character::CHARACTER_KESTRIN);
    journey.RunSeconds(1);
    journey.Screenshot("loadout");
    journey.Expect(Sight::LinesOf("The companions that stand in for this robot's cards") == 1,
                   "the page's subtitle on one line");

    // A slot's card explained in a bubble by the slot, which a tap beside it closes.
    const std::string slots = "TinkrelLoadoutViewController_V2 (Clone)/View/SafeArea/Body/Slots/";
    // The second slot's tooltip is asked for only when the first is gone, so that each picture
    // shows the bubble of its own slot.
    for (const std::string slot : {"First", "Second"}) {
        journey.Tap(slots + slot + "/Card/Info");
        journey.WaitFor("the slot's tooltip", [] { return bool(Page()->CurrentTooltip()); });
        journey.RunSeconds(0.5);
        journey.Screenshot("tooltip-" + slot);
        journey.TapAt({270, 900});
        journey.WaitFor("the tooltip to close", [] {
            return !Page()->CurrentTooltip() && !Scenes::FindComponent<Tavro::UITooltipViewController>();
        });
    }

    journey.Tap("TinkrelLoadoutViewController_V2 (Clone)/View/SafeArea/Body/Slots/First/Buttons/Swap");
    // One cell for each of the two companions granted above.
    journey.WaitFor("the swapping screen", [] { return Swapping() && Swapping()->Cells().size() == 2; });
    TapCompanion(journey, SPARK);
    journey.WaitFor("Spark in Kestrin's first slot",
                    [&] { return InSlotOnServer(journey, Character::CHARACTER_KESTRIN, 0) == SPARK; });
    // The server knows of the change before the screen has drawn it, so the picture waits for a
    // cell marked as equipped and for the models.
    journey.WaitFor("the slot to show Spark", [] {
        return Swapping()
               && std::ranges::any_of(Swapping()->Cells(), [](const auto& cell) { return cell->IsEquipped(); })
               && ModelsAreShown(2);
    });
    journey.RunSeconds(1);
    journey.Screenshot("equipped");

    // The first slot is still the chosen one and holds Spark. Tapping another companion replaces
    // it, without emptying the slot first.
    TapCompanion(journey, BLOWBACK);
    journey.WaitFor("Blowback in place of Spark",
                    [&] { return InSlotOnServer(journey, Character::CHARACTER_KESTRIN, 0) == BLOWBACK; });
    ReadTheToast(journey, "Blowback is in the socket");
    journey.Tap("TinkrelSwapping/View/SafeArea/Body/Slots/Second/Buttons/Swap");
    // Index 1 is the second slot. Without this wait the tap on Spark could still go to the first
    // slot, in place of Blowback.
    journey.WaitFor("the second slot chosen", [] { return Swapping()->SelectedSlotIndex() == 1; });
    TapCompanion(journey, SPARK);
    journey.WaitFor("Spark in the second slot",
                    [&] { return InSlotOnServer(journey, Character::CHARACTER_KESTRIN, 1) == SPARK; });
    journey.RunSeconds(1);
    journey.Screenshot("swapped");
    journey.Tap("TinkrelSwapping/View/SafeArea/Body/Slots/Second/Buttons/Unequip");
    // The lookup gives no companion for an empty slot. From here on Kestrin has only Blowback, in
    // the first slot.
    journey.WaitFor("the second slot empty again",
                    [&] { return !InSlotOnServer(journey, Character::CHARACTER_KESTRIN, 1); });
    journey.Tap("TinkrelSwapping/View/SafeArea/Close");
    journey.WaitFor("the companions page again", [] { return !Swapping(); });

    journey.Tap("TinkrelLoadoutViewController_V2 (Clone)/View/SafeArea/Body/Slots/First/Buttons/Socket");
    journey.WaitFor("the slot's rank-up",
                    [] { return bool(Scenes::FindComponent<Tavro::TinkrelSocketUpgradeViewController_V2>()); });
    journey.RunSeconds(0.5);
    journey.Screenshot("rank-up");
    // The shop's balance of upgrade points pays for the next rank: the slot rises on the server, and the points go.
    journey.WaitForText("Rank up");
    journey.Tap("TinkrelSocketUpgrade/View/SafeArea/Body/Upgrade");
    journey.WaitFor("the slot's rank 2 on the server",
                    [&] { return SlotRankOnServer(journey, Character::CHARACTER_KESTRIN, 0) == 2; });
    journey.WaitFor("the rank-up to close",
                    [] { return !Scenes::FindComponent<Tavro::TinkrelSocketUpgradeViewController_V2>(); });
    {
        Server& server = journey.GetServer();
        auto account = server.GetAccount(server.AccountIds().at(0));
        // Only a drop below the 10 points granted is checked, so the journey does not depend on
        // the price of the rank. The account is held just for this block.
        journey.Expect(PlayerInventory(server, *account).Balance(PlayerInventory::Currency::UPGRADE_POINT) < 10,
                       "the rank to cost upgrade points");
    }
    journey.RunSeconds(1);
    journey.Screenshot("ranked-up");

    // Blowback moves from Kestrin to Irisa.
    journey.Tap("TinkrelLoadoutViewController_V2 (Clone)/View/SafeArea/Close");
    journey.WaitFor("the page to close", [] { return !Page(); });
    OpenCompanionsPage(journey, Character::CHARACTER_IRISA);
    journey.Tap("TinkrelLoadoutViewController_V2 (Clone)/View/SafeArea/Body/Slots/First/Buttons/Swap");
    journey.WaitFor("the swapping screen", [] { return Swapping() && Swapping()->Cells().size() == 2; });
    TapCompanion(journey, BLOWBACK);
    // Both halves must hold at once: the companion sits with one robot at a time, and the journey
    // taps nothing on Kestrin's side to take it out.
    journey.WaitFor("Blowback on Irisa, and no longer on Kestrin", [&] {
        return InSlotOnServer(journey, Character::CHARACTER_IRISA, 0) == BLOWBACK
               && !InSlotOnServer(journey, Character::CHARACTER_KESTRIN, 0);
    });
    journey.RunSeconds(1);
    journey.Screenshot("moved");

    // Spark goes back to Kestrin, the buddy; with the debug option for it on, it stands beside the buddy on the map.
    journey.Tap("TinkrelSwapping/View/SafeArea/Close");
    journey.WaitFor("the companions page again", [] { return !Swapping(); });
    journey.Tap("TinkrelLoadoutViewController_V2 (Clone)/View/SafeArea/Close");
    journey.WaitFor("the page to close", [] { return !Page(); });
    OpenCompanionsPage(journey, Character::CHARACTER_KESTRIN);
    journey.Tap("TinkrelLoadoutViewController_V2 (Clone)/View/SafeArea/Body/Slots/First/Buttons/Swap");
    journey.WaitFor("the swapping screen", [] { return Swapping() && Swapping()->Cells().size() == 2; });
    TapCompanion(journey, SPARK);
    journey.WaitFor("Spark on Kestrin",
                    [&] { return InSlotOnServer(journey, Character::CHARACTER_KESTRIN, 0) == SPARK; });
    ReadTheToast(journey, "Spark is in the socket");
    // The option is set while the screens are still open, but its signal is fired only after they
    // have closed.
    Contexts::Root()->Resolve<Tavro::GameOptions>()->CurrentOptions().DebugTinkrelSpawn = true;
    journey.Tap("TinkrelSwapping/View/SafeArea/Close");
    journey.WaitFor("the companions page again", [] { return !Swapping(); });
    journey.Tap("TinkrelLoadoutViewController_V2 (Clone)/View/SafeArea/Close");
    journey.WaitFor("the page to close", [] { return !Page(); });
    // The roster may or may not still lie under the closed pages, so it is closed only if it is
    // there.
    if (Scenes::FindComponent<Tavro::BotsViewController_V2>()) {
        journey.Tap("BotsViewController_V2 (Clone)/View/SafeArea/Close");
        journey.WaitFor("the roster to close", [] { return !Scenes::FindComponent<Tavro::BotsViewController_V2>(); });
    }
    // The option was written straight into the settings, so the signal that tells of the change is
    // fired here by hand.
    Contexts::Root()->Resolve<Tavro::SignalBus>()->Fire(
        Tavro::DebugTinkrelSpawnSettingDidChangeSignal{.Enabled = true});
    // Exactly one companion is expected, since Spark is the only one in the buddy's slots, and it
    // counts only once its model is there.
    journey.WaitFor("Spark on the map", [] {
        const auto companions = Scenes::FindComponents<Tavro::BuddyBotTinkrel>();
        return companions.size() == 1 && companions.front()->Model();
    });
    journey.RunSeconds(1);
    // It comes in beside the buddy, but the buddy may be put on a target of its own since: Spark then walks after it,
    // and comes to rest beside it, where the picture shows both.
    const auto sparkRestsBesideTheBuddy = [] {
        // Everything is looked up anew at each try, and the number of companions is tested before
        // the first is taken, so the condition is simply false while one of them is missing.
        const auto companions = Scenes::FindComponents<Tavro::BuddyBotTinkrel>();
        const Ref<Tavro::MapAvatarFollower> buddy = Scenes::FindComponent<Tavro::MapAvatarFollower>();
        const Ref<Tavro::MapTinkrelFollower> spark =
            companions.size() == 1 ? companions.front()->GetComponent<Tavro::MapTinkrelFollower>() : nullptr;
        // Both have to be idle as well as close: a companion passing by within 5 units is not at
        // rest. One and a half times the radius of 3 is 4.5, which leaves half a unit for the
        // buddy's last step.
        return spark && buddy && spark->CurrentState() == Tavro::MapTinkrelState::Idle
               && buddy->CurrentState() == Tavro::MapFollowerState::Idle
               && Distance(spark->GetTransform().Position(), buddy->GetTransform().Position())
                      <= BESIDE_THE_BUDDY_UNITS;
    };
    journey.WaitFor("Spark at rest beside the buddy at rest", sparkRestsBesideTheBuddy);
    FirstLaunch::ExpectTheBuddyInTheOpen(journey);
    journey.Screenshot("beside-the-buddy");
    // The picture waits for a still screen first.
    journey.Expect(sparkRestsBesideTheBuddy(), "Spark still at rest beside the buddy in the picture");

    // The companion trails the buddy as the player walks on.
    const Ref<Tavro::MapTinkrelFollower> follower =
        Scenes::FindComponents<Tavro::BuddyBotTinkrel>().front()->GetComponent<Tavro::MapTinkrelFollower>();
    journey.Expect(follower && follower->CurrentTarget(), "the companion follows the buddy");
    // Taken before the walk, as the point from which the companion's own way is measured.
    const Vector3 start = follower->GetTransform().Position();
    const double north = DeviceLocation::Home().Latitude + WALK_DEGREES;
    const std::pair<double, double> path[] = {{north, DeviceLocation::Home().Longitude}};
    journey.Walk(path, WALKING_METRES_PER_SECOND);
    // Looked up at each call, because the buddy on the map changes when another robot takes its
    // place.
    const auto buddy = [] { return Scenes::FindComponent<Tavro::BuddyBot>(); };
    // Two distances are needed. A companion 30 units from its start and 8 from the buddy passes;
    // one that stayed behind fails the first test, and one that wandered off alone fails the
    // second.
    journey.WaitFor("Spark to have walked on with the buddy", [&] {
        const Vector3 at = follower->GetTransform().Position();
        return Distance(at, start) > FOLLOWED_UNITS && buddy()
               && Distance(at, buddy()->GetTransform().Position()) < NEAR_THE_BUDDY_UNITS;
    });
    journey.RunSeconds(2);
    journey.Screenshot("following-the-buddy");

    // The buddy becomes Irisa, whose companion has the model of Kestrin's: Spark stays and follows the new buddy.
    Server& server = journey.GetServer();
    auto account = server.GetAccount(server.AccountIds().at(0));
    // A copy of Kestrin's loadout, which has Spark in its first slot, so the changes to it leave
    // the server's state alone. Irisa's own loadout would not do, as it holds Blowback.
    Protos::characterloadout::CharacterLoadoutProto irisa =
        account->Get<CharacterLoadoutsState>().loadouts.at(int32_t(Character::CHARACTER_KESTRIN));
    irisa.Character = Character::CHARACTER_IRISA;
    // The two handlers are called on the manager's class and not on its interface. A cast to a
    // reference throws if the manager is of another class, so the journey cannot go on with a
    // wrong one.
    auto& loadouts =
        dynamic_cast<Tavro::CharacterLoadoutManager&>(*Contexts::Root()->Resolve<Tavro::ICharacterLoadoutManager>());
    // The client is told of the new buddy and its loadout directly, as if the updates had arrived,
    // without a change on the server.
    loadouts.OnBuddyCharacterUpdated({.Exists = true, .Character = Character::CHARACTER_IRISA});
    loadouts.OnCharacterLoadoutUpdated(irisa);
    // The follower is still the one found before the walk, so a companion put on the map anew
    // would not satisfy this. Its target must be the new buddy's own transform, and it must also
    // be near.
    journey.WaitFor("Spark to follow Irisa", [&] {
        return buddy() && buddy()->Character() == Character::CHARACTER_IRISA && follower
               && follower->CurrentTarget() == Ref(&buddy()->GetTransform())
               && Distance(follower->GetTransform().Position(), buddy()->GetTransform().Position())
                      < NEAR_THE_BUDDY_UNITS;
    });
}

const Script SCRIPT("Equips, swaps, moves and takes out companions in robots' slots, and ranks a slot up", &Play);

} // namespace

} // namespace Sandbox
