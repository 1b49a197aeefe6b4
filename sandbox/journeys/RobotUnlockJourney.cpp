/*
 * Follows a new robot from a chest to its place as the player's buddy. The chest is placed on the
 * server and opened on the map, and its unlock screen comes before the rewards. Both sides are
 * checked along the way: the server must keep the robot and later the buddy, and the client's
 * loadout manager must learn of each.
 */
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/screens/BotUnlockViewController.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "inventory/rewards/RewardsViewController.h"
#include "robots/art/CharacterHalvorn.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"

namespace Sandbox {

namespace {

using Protos::Common::Character;

// The name and the description that Play waits for belong to this robot, so they change along with
// it.
constexpr Character NEW_ROBOT = Character::CHARACTER_TORVIK;

/// A chest that brings a robot the player does not have yet, and a repair kit to show among the rewards.
Protos::Common::LootProto ChestLoot()
{
    Protos::Common::LootProto loot;
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = 1}).SetCharacterLoadout(NEW_ROBOT);
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = 1})
        .SetItem(Protos::Item::ItemType::ITEM_HEALTH_SMALL);
    return loot;
}

Ref<Tavro::BotUnlockViewController> UnlockScreen()
{
    return Scenes::FindComponent<Tavro::BotUnlockViewController>();
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    Server& server = journey.GetServer();
    const std::string accountId = server.AccountIds().at(0);
    const auto loadouts = Contexts::Root()->Resolve<Tavro::ICharacterLoadoutManager>();
    // Waited for before the chest is placed: its robot would be one more, and a wait for exactly
    // three could then miss its moment.
    journey.WaitFor("the first robots", [&] { return loadouts->Loadouts().size() == 3; });

    Geodes::PlaceAChest(server, ChestLoot());
    Geodes::RevealTheChest(journey);
    Geodes::TapTheChest(journey);
    Geodes::OpenTheBox(journey);

    // The new robot stands in its unlock pose before the rewards.
    journey.WaitFor("Torvik's unlock", [] {
        // The screen, its view and the model may turn up one after another, so a null at any stage
        // means waiting on, not failing.
        const auto screen = UnlockScreen();
        const auto view = screen ? screen->GetComponentInChildren<Tavro::CharacterHalvorn>() : nullptr;
        return view && view->CurrentCharacter() == NEW_ROBOT && view->ShownModel();
    });
    journey.WaitForText("Torvik");
    journey.WaitForText("A fighter built for close quarters"); // The robot's own description, from its contact.
    journey.RunSeconds(1);
    journey.Screenshot("unlock");
    // The server is checked at once, with no wait: it should hold the robot by the time the unlock
    // screen shows it. The client is given time to catch up below.
    journey.Expect(
        bool(server.GetAccount(accountId)->Get<CharacterLoadoutsState>().loadouts.TryGet(int32_t(NEW_ROBOT))),
        "the server to keep the new robot");
    journey.WaitFor("the new robot in the client", [&] {
        // Filled because the call asks for it; the answer that counts is whether the robot was
        // found.
        Tavro::ICharacterLoadoutManager::LoadoutPtr loadout;
        return loadouts->TryGetCharacterLoadout(NEW_ROBOT, loadout);
    });

    // Made the buddy, it stays on the screen until the player goes on.
    journey.Tap("Make buddy");
    journey.WaitFor("Torvik as the buddy", [&] { return loadouts->BuddyCharacter().Character == NEW_ROBOT; });
    // Gives the screen a second in which it could close by itself, so that the check after it
    // means something.
    journey.RunSeconds(1);
    journey.Expect(bool(UnlockScreen()), "the unlock to stay open for its own robot");
    journey.Tap("Continue");
    journey.WaitFor("the rewards to be revealed", [] {
        const auto screens = Scenes::FindComponents<Tavro::RewardsViewController>();
        // The unlock screen must be gone as well, since the rewards alone would not show that
        // Continue had closed it.
        return !UnlockScreen() && !screens.empty() && screens.front()->IsRevealSequenceFinished();
    });
    journey.RunSeconds(1);
    journey.Screenshot("rewards");
    journey.Tap("Collect");
    journey.WaitFor("the rewards closed",
                    [] { return Scenes::FindComponents<Tavro::RewardsViewController>().empty(); });
    // The earlier wait saw the new buddy in the client; this confirms that the choice reached the
    // server's state too.
    journey.Expect(server.GetAccount(accountId)->Get<CharacterLoadoutsState>().buddy.Character == NEW_ROBOT,
                   "the server to keep the new buddy");
}

const Script SCRIPT("A chest brings a new robot: its unlock screen, made the buddy, then the chest's other rewards",
                    &Play);

} // namespace

} // namespace Sandbox
