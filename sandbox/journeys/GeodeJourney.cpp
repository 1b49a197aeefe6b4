/*
 * Plays three geodes on the map in turn: a chest whose first opening is refused, a Quorite geode
 * thrown and tapped open by hand, and a geode with a companion inside. For each, the server is
 * given a region holding it, a ping reveals it and the client's screens are followed. The first
 * two end with a comparison of the player's Quorite and the server's call counts against what the
 * opening should have brought. Those counts run on through the whole journey, so each stage's
 * expected numbers build on the one before, and the stages cannot be reordered without changing
 * them.
 */
#include "companions/api/TinkrelInventoryRecord.h"
#include "di/Context.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "inventory/api/IInventory.h"
#include "inventory/geodes/GeodeInteraction.h"
#include "inventory/rewards/RewardsViewController.h"
#include "map/regions/geodes/MapRegionGeode.h"
#include "map/regions/geodes/MapTinkrel.h"
#include "protocol/core/Rpc.h"
#include "robots/art/CharacterHalvorn.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/companions/Tinkrels.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"
#include "widgets/lootbox/LootBoxViewController.h"
#include "widgets/xp/XpBoostBar.h"

namespace Sandbox {

namespace {

using Protos::Common::QuoriteType;

/// Long enough for the map to hear of a region and for the geodes to be brought up to date several times.
constexpr double COVERED_REGION_SECONDS = 5;

constexpr int32_t CHEST_QUORITE = 40;
constexpr int32_t CHEST_PLAYER_XP = 120;
constexpr int32_t CHEST_BUDDY_XP = 60;
/// What the sandbox's blue Quorite geode holds.
constexpr int32_t GEODE_QUORITE = 25;

/// Counts the map's chest boxes that have closed.
struct ChestCompletions final : Tavro::ISignalListener<Tavro::OpenMapLootBoxDidFinishSignal> {
    // The signal's content is not looked at; the number of calls is what tells a completion run
    // twice from one run once.
    void OnSignalFired(const Tavro::OpenMapLootBoxDidFinishSignal&) override { ++count; }
    int count = 0;
};

// The player's XP stands before the buddy's, the order in which Play expects the two bars.
// Changing an amount here through its constant carries over to the checks.
Protos::Common::LootProto ChestLoot()
{
    Protos::Common::LootProto loot;
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = CHEST_PLAYER_XP})
        .SetXpTrack(Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT);
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = CHEST_BUDDY_XP})
        .SetXpTrack(Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_CHARACTER_KESTRIN);
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = 2})
        .SetItem(Protos::Item::ItemType::ITEM_HEALTH_SMALL);
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = CHEST_QUORITE})
        .SetQuorite(QuoriteType::QUORITE_PURE);
    return loot;
}

// Reads the server's own inventory, not the client's copy, so it does not depend on a poll. The
// account must exist, for the lookup is used unchecked.
int32_t Quorite(Server& server, const std::string& account, QuoriteType type)
{
    return PlayerInventory(server, *server.GetAccount(account)).Quorite(type);
}

int32_t PureQuorite(Server& server, const std::string& account)
{
    return Quorite(server, account, QuoriteType::QUORITE_PURE);
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    // Placing a geode searches for open ground in the camera's sight, clear of buildings, and
    // throws when it is not on the map's screen, so the town has to stand first.
    FirstLaunch::WaitForTheTown(journey);
    Server& server = journey.GetServer();
    // The first launch has made the player's account by now; at() would throw if there were none.
    const std::string account = server.AccountIds().at(0);
    const int32_t quoriteBefore = PureQuorite(server, account);

    ChestCompletions completions;
    // The listener is a local handed over by reference, so it has to be removed again before Play
    // returns.
    Geodes::TheMapsBus()->AddListener<Tavro::OpenMapLootBoxDidFinishSignal>(completions);
    // The last argument is the number of openings that the server refuses, here one.
    Geodes::PlaceAChest(server, ChestLoot(), 1);
    Geodes::PingTheChest(journey);
    journey.Screenshot("chest");

    // Announced before the tap, because the refused opening logs this error on the way and it is
    // part of the plan.
    journey.Log().ExpectError("Failed opening geode: ERROR_INVENTORY_FULL");
    Geodes::TapTheChest(journey);
    Geodes::OpenTheBox(journey, true);
    journey.WaitForText("Player XP");
    journey.WaitFor("the buddy beside the XP bars", [] {
        // Robots outside the loot box, or without a model yet, are passed over. The first one that
        // has both decides, and the wait goes on until it is Kestrin.
        for (const auto& robot : Scenes::FindComponents<Tavro::CharacterHalvorn>())
            if (robot->GetComponentInParent<Tavro::LootBoxViewController>() && robot->ShownModel())
                return robot->CurrentCharacter() == Protos::Common::Character::CHARACTER_KESTRIN;
        return false;
    });
    // Both bars settle full of what the chest gave, each its own track's share, and only then do the rewards follow.
    std::vector<Ref<Tavro::XpBoostBar>> bars;
    // The bars are fetched anew at each poll and kept outside the lambda, so the ones that passed
    // are still at hand for the checks below.
    journey.WaitFor("both XP bars to count up to their track's XP", [&] {
        const auto boxes = Scenes::FindComponents<Tavro::LootBoxViewController>();
        bars = boxes.empty() ? std::vector<Ref<Tavro::XpBoostBar>>{} : boxes.front()->XpBars();
        // The size is tested first, for all_of holds for an empty list and the wait would end
        // before there were any bars.
        return bars.size() == 2 && std::ranges::all_of(bars, [](const Ref<Tavro::XpBoostBar>& bar) {
                   return bar->ShownXp() == std::to_string(bar->FinalXp());
               });
    });
    journey.Screenshot("xp");
    // With 120 and 60 as the gains, bars that were swapped or that shared one total would fail
    // here.
    journey.Expect(bars[0]->BaseXpGain() == CHEST_PLAYER_XP && bars[1]->BaseXpGain() == CHEST_BUDDY_XP,
                   "the player's and the buddy's XP each on its own bar");
    // A bar could show the right number and still be drawn empty, so the fill is checked apart
    // from the text.
    journey.Expect(bars[0]->BaseFill() > 0 && bars[1]->BaseFill() > 0, "both bars to show their track's XP");
    journey.Expect(!Sight::ShowsText("Tap the box to open it"), "the box's instruction gone once it is open");

    journey.WaitForText("Collect");
    journey.WaitFor("every reward to be revealed", [] {
        const auto screens = Scenes::FindComponents<Tavro::RewardsViewController>();
        return !screens.empty() && screens.front()->IsRevealSequenceFinished();
    });
    // The button that skips the reveal may outlast the sequence, so the picture waits for it to go
    // too.
    journey.WaitForNoText("Show all");
    journey.RunSeconds(1);
    journey.Screenshot("rewards");
    journey.Tap("Collect");
    journey.WaitFor("the box to close", [] { return Scenes::FindComponents<Tavro::LootBoxViewController>().empty(); });
    journey.RunSeconds(1);
    // The chest's XP reaches the map's ring with the inventory's next poll.
    journey.WaitFor("the inventory's next poll to bring the chest's XP",
                    [] { return Contexts::Root()->Resolve<Tavro::IInventory>()->CurrentXP() == CHEST_PLAYER_XP; });
    journey.Screenshot("back-on-the-map");

    journey.Expect(server.Count(Protos::Method::COLLECT_RELIC) == 1, "one collection of the chest");
    // One refused use and one that succeeds make two, while the chest itself is collected once.
    journey.Expect(server.Count(Protos::Method::USE_RELIC) == 2, "the refused opening to be tried once more");
    journey.Expect(completions.count == 1, "the box's completion to run once");
    // Only the 40 pure Quorite should be added: a reward granted by the refused opening as well
    // would give 80.
    journey.Expect(PureQuorite(server, account) == quoriteBefore + CHEST_QUORITE,
                   "the chest's Quorite to be the player's");
    // Taken off here, since the stages that follow open no chest box to be counted.
    Geodes::TheMapsBus()->RemoveListener<Tavro::OpenMapLootBoxDidFinishSignal>(completions);

    // A Quorite geode is opened by hand: thrown up, tapped in flight, and opened where it lands.
    const int32_t blueBefore = Quorite(server, account, QuoriteType::QUORITE_BLUE);
    // Takes the chest's place in the same region and sets the refusals back to zero, so this geode
    // opens at the first try.
    Geodes::PlaceAQuoriteGeode(server);
    Geodes::PingTheChest(journey);
    journey.Screenshot("quorite-geode");
    Geodes::TapTheChest(journey);
    // Throws the geode and taps it four times in flight, then waits for it to land or for the
    // scene to be gone.
    Geodes::OpenTheGeodeByHand(journey, 4);
    journey.RunSeconds(0.5);
    journey.Screenshot("geode-open");
    journey.WaitFor("the map again", [] { return Scenes::FindComponents<Tavro::GeodeInteractionHandler>().empty(); });
    FirstLaunch::WaitForTheTown(journey);
    journey.Screenshot("after-the-geode");
    // The scene may leave the clock slowed or stopped, which would upset everything that plays
    // after it.
    journey.Expect(Time::Scale() == 1, "the game's clock to run at its pace again");
    journey.Expect(server.Count(Protos::Method::COLLECT_RELIC) == 2, "the geode to be collected once");
    // The chest's two uses plus this one make three; a fourth would mean that the geode was opened
    // twice.
    journey.Expect(server.Count(Protos::Method::USE_RELIC) == 3, "the geode to be opened once");
    journey.Expect(Quorite(server, account, QuoriteType::QUORITE_BLUE) == blueBefore + GEODE_QUORITE,
                   "the geode's Quorite to be the player's");

    // A geode that holds a companion shows the companion itself, as the player's own one looks, once a ping reveals
    // it.
    const auto companion = TinkrelKinds().front().type;
    {
        PlayerInventory bag(server, *server.GetAccount(account));
        // Granting zero shards is enough to give the bag an entry for this companion, and the
        // entry is what the client is waited on for.
        GrantTinkrelShards(bag, companion, 0);
    }
    const auto inventory = Contexts::Root()->Resolve<Tavro::IInventory>();
    // The grant was made on the server, so the client has to hear of it before the geode is
    // placed.
    journey.WaitFor("the companion in the bag", [&] { return inventory->Tinkrels().contains(companion); });
    // While its region is still covered, the geode stays off the map.
    Geodes::PlaceACompanionGeode(server, false);
    // An absence cannot be waited for, so the map is given time in which a geode would have
    // appeared.
    journey.RunSeconds(COVERED_REGION_SECONDS);
    // Counts any geode component on the map, so the Quorite geode has to be gone by now as well.
    journey.Expect(Scenes::FindComponents<Tavro::MapRegionGeode>().empty(), "no geode in a covered region");
    // Sends the same region and geode again with the visibility alone changed, so the reveal is
    // what brings the geode onto the map.
    Geodes::PlaceACompanionGeode(server, true);
    Geodes::PingTheChest(journey);
    journey.WaitFor("the companion in its geode", [] {
        const auto companions = Scenes::FindComponents<Tavro::MapTinkrel>();
        // The component can be there before its model, and the picture needs the model.
        return !companions.empty() && companions.front()->CharacterModel();
    });
    journey.RunSeconds(1);
    journey.Screenshot("companion-geode");
}

const Script SCRIPT("Collects a chest from the map: the opening fails once, then the box opens and the rewards show; "
                    "then throws a Quorite geode open by hand, and meets a companion in its geode",
                    &Play);

} // namespace

} // namespace Sandbox
