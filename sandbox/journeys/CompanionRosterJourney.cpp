/*
 * Plays a player with three companions through the roster, from sorting and filtering to the
 * details and the level-up modal. Companions, shards and Quorite are written straight to the
 * server, the screens are worked by taps, and small helpers read the live scene so that waits can
 * poll what the client shows. The steps depend on their order: the levels and shards granted first
 * fix the expected sort orders, and the details opened for Spark stay in use through a refused
 * level-up, an accepted one and a later change of shards.
 */
#include "companions/api/TinkrelTemplate.h"
#include "companions/details/TinkrelCardGridView.h"
#include "companions/details/TinkrelDetailsViewController.h"
#include "companions/details/TinkrelUpgradeModalViewController.h"
#include "companions/roster/TinkrelsViewController.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "engine/ui/draw/Image.h"
#include "inventory/api/IInventory.h"
#include "protocol/common/CorvaneResources.h"
#include "sandbox/journeys/Companions.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/companions/Tinkrels.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "ui/kit/UITextView.h"
#include "widgets/cards/CombatCardView.h"
#include "widgets/tinkrels/TinkrelHalvorn.h"

namespace Sandbox {

namespace {

using namespace Companions;

// Null while no roster is in the scene, so the helpers below can be polled before the screen has
// opened.
Ref<Tavro::TinkrelsViewController> Roster()
{
    const auto screens = Scenes::FindComponents<Tavro::TinkrelsViewController>();
    return screens.empty() ? nullptr : screens.front();
}

/// The kinds of the roster's cells, top to bottom.
std::vector<Kind> Order()
{
    // Without a roster the list stays empty, so a wait that compares it with an expected order
    // simply goes on.
    std::vector<Kind> order;
    if (const auto roster = Roster()) {
        for (const auto& cell : roster->CardGridViews())
            order.push_back(cell->TinkrelRecord().TinkrelType);
    }
    return order;
}

/// Every 3-D companion view on screen shows its model.
bool ModelsAreShown(size_t count)
{
    const auto views = Scenes::FindComponents<Tavro::TinkrelHalvorn>();
    // The count runs over the whole scene, not one screen, and is a lower bound: with the details
    // open, their view adds to those of the roster. A view counts once its object is active and
    // its model instance exists.
    return std::ranges::count_if(views,
                                 [](const auto& view) {
                                     return view->GetSceneObject().IsActiveInHierarchy() && view->GetTargetInstance();
                                 })
           >= std::ptrdiff_t(count);
}

/// The shard bar of the companion's cell shows its gold fill, the look of shards enough for the next level.
bool ShowsAGoldBar(Kind kind)
{
    if (const auto roster = Roster()) {
        for (const auto& cell : roster->CardGridViews()) {
            if (cell->TinkrelRecord().TinkrelType != kind)
                continue;
            const auto gold = cell->GetTransform().Find("Shards/Bar/Gold");
            const auto plain = cell->GetTransform().Find("Shards/Bar/Fill");
            // Both fills must be found, the gold one active and the plain one not; a bar that
            // showed both at once would fail. The first cell of the kind decides, and a kind
            // without a cell ends in false.
            return gold && gold->GetSceneObject().IsActiveInHierarchy() && plain
                   && !plain->GetSceneObject().IsActiveInHierarchy();
        }
    }
    return false;
}

/// The sprite of the coin that stands beside a price, under the object at that path; none without one.
Ref<Sprite> CoinOf(const Transform& root, std::string_view path)
{
    const auto coin = root.Find(path);
    const auto image = coin ? coin->GetComponent<Image>() : nullptr;
    // A hidden coin gives null just as a missing object or a missing Image does, so a caller must
    // test for null before it compares two coins.
    return image && coin->GetSceneObject().IsActiveInHierarchy() ? image->ShownSprite() : nullptr;
}

// Returns right after the two taps, so the caller has to wait on Order() for the cells to be
// rearranged.
void Sort(Journey& journey, std::string_view order)
{
    journey.Tap("Sort/Dropdown");
    journey.Tap(order);
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    // The levels make the sorts tell apart: Piercer alone stands at level 3, while Spark and
    // Blowback tie at level 1 and are then ordered by name going down. Highest first thus gives
    // Piercer, Spark, Blowback, and lowest first gives Spark, Blowback, Piercer.
    Grant(journey, SPARK, 1, 3);
    Grant(journey, BLOWBACK, 1, 1);
    Grant(journey, PIERCER, 3, 0);
    SetQuorite(journey, 500);
    WaitForCompanions(journey, 3);

    journey.Tap("Companions");
    journey.WaitFor("a card of each companion", [] { return Order().size() == 3 && ModelsAreShown(3); });
    journey.RunSeconds(0.5);
    journey.Screenshot("roster");
    journey.Expect(Order() == std::vector{BLOWBACK, PIERCER, SPARK}, "the companions in the order of their names");

    Sort(journey, "Highest level");
    journey.WaitFor("the highest level first", [] { return Order() == std::vector{PIERCER, SPARK, BLOWBACK}; });
    Sort(journey, "Lowest level");
    journey.WaitFor("the lowest levels first, their names going down",
                    [] { return Order() == std::vector{SPARK, BLOWBACK, PIERCER}; });
    journey.Screenshot("lowest-level-first");
    journey.Expect(ShowsAGoldBar(SPARK), "Spark's cell, its shards enough for the next level, on a gold bar");

    // Nothing has been equipped or marked as a favourite in this journey, so both filters must
    // come up empty and show their texts.
    journey.Tap("Equipped");
    journey.WaitForText("No robot carries a companion yet.");
    journey.Tap("Favourites");
    journey.WaitForText("You have no favourite companions.");
    journey.Screenshot("favourites");
    journey.Tap("All");
    journey.WaitFor("every companion again", [] { return Order().size() == 3; });

    journey.WaitFor("the cards to be drawn", [] { return ModelsAreShown(3); });
    // The iterator refers to the roster's cells and is used at once, before a rebuild could
    // replace them. Spark is known to have a cell, since the sorts above have already found it.
    const auto spark = std::ranges::find_if(
        Roster()->CardGridViews(), [](const auto& cell) { return cell->TinkrelRecord().TinkrelType == SPARK; });
    TapOn(journey, **spark);
    // Three models belong to the roster's cells, so asking for four also waits for the one in the
    // details.
    journey.WaitFor("Spark's details with its model", [] {
        return !Scenes::FindComponents<Tavro::TinkrelDetailsViewController>().empty() && ModelsAreShown(4);
    });
    journey.WaitForText("Level up");
    journey.RunSeconds(1);
    journey.Screenshot("details");

    // The server takes the Quorite away behind the client's back: it refuses the level-up, and nothing is shown
    // as upgraded.
    SetQuorite(journey, 0);
    journey.Tap("Level up");
    journey.WaitFor("the level-up modal",
                    [] { return !Scenes::FindComponents<Tavro::TinkrelUpgradeModalViewController>().empty(); });
    journey.RunSeconds(0.5);
    const auto detailsCoin = CoinOf(Scenes::FindComponent<Tavro::TinkrelDetailsViewController>()->GetTransform(),
                                    "View/SafeArea/Body/Buttons/Upgrade/Icon");
    const auto modalCoin = CoinOf(Scenes::FindComponent<Tavro::TinkrelUpgradeModalViewController>()->GetTransform(),
                                  "View/SafeArea/Body/Upgrade/Icon");
    // Two missing coins would compare equal, so the details' coin is also required to exist.
    journey.Expect(detailsCoin && modalCoin == detailsCoin, "the modal's price to show the coin of the details' price");
    journey.Screenshot("level-up");
    // The full path picks the modal's button, because the details behind it have an Upgrade object
    // of their own.
    journey.Tap("TinkrelUpgrade/View/SafeArea/Body/Upgrade");
    journey.WaitFor("the refusal to close the modal",
                    [] { return Scenes::FindComponents<Tavro::TinkrelUpgradeModalViewController>().empty(); });
    // A wait cannot prove that nothing happens, so time is given for a wrong level to arrive
    // before both sides are checked.
    journey.RunSeconds(1);
    journey.Expect(LevelOnServer(journey, SPARK) == 1, "the server to keep Spark at level 1");
    // Held to the end of the journey: the later checks read this same controller, so the details
    // must stay open.
    const auto details = Scenes::FindComponents<Tavro::TinkrelDetailsViewController>().front();
    journey.Expect(details->Record().Level == 1, "the details to show level 1 still");
    journey.Screenshot("refused");

    SetQuorite(journey, 500);
    const auto inventory = Contexts::Root()->Resolve<Tavro::IInventory>();
    // Waits on the client's own inventory, so that the second attempt starts with client and
    // server agreeing on 500.
    journey.WaitFor("the Quorite to reach the client again",
                    [&] { return inventory->GetQuoriteAmount(Protos::Common::QuoriteType::QUORITE_PURE) == 500; });
    journey.Tap("Level up");
    journey.WaitFor("the level-up modal",
                    [] { return !Scenes::FindComponents<Tavro::TinkrelUpgradeModalViewController>().empty(); });
    journey.Tap("TinkrelUpgrade/View/SafeArea/Body/Upgrade");
    journey.WaitFor("Spark at level 2", [&] { return LevelOnServer(journey, SPARK) == 2; });
    journey.WaitFor("the record to reach the details", [&] { return details->Record().Level == 2; });
    // The details ask for the card again: it now describes the second level.
    journey.WaitForText("Deals 6 damage");
    journey.RunSeconds(1.5);
    journey.Screenshot("upgraded");

    // One delta that changes every companion rebuilds the roster as often, and leaves one card for each.
    Server& server = journey.GetServer();
    PlayerInventory shards(server, *server.GetAccount(server.AccountIds().at(0)));
    // All three grants go through one PlayerInventory, where Grant would open a new one for each
    // call.
    for (const Kind kind : {BLOWBACK, PIERCER, SPARK})
        GrantTinkrelShards(shards, kind, 1);
    journey.WaitFor("the new shards in the client", [&] {
        const auto record = inventory->GetTinkrelV3RecordTemplateData(BLOWBACK);
        // Blowback was granted with 1 shard and gets 1 more, so 2 in the client's record shows
        // that the delta has arrived.
        return record && record->Record.SharedCount == 2;
    });
    journey.RunSeconds(2);
    journey.Expect(Roster()->CardGridViews().size() == 3, "one card for each companion in the roster");
    // The shards' update leaves the level-up's card in the details: the card held from before is not drawn again.
    const auto shows = [&](std::string_view text) {
        return std::ranges::any_of(details->GetComponentsInChildren<Nerin::UITextView>(),
                                   [&](const auto& view) { return view->GetText().find(text) != std::string::npos; });
    };
    // Both halves matter: the new text alone could stand beside a leftover card with the old one.
    journey.Expect(shows("Deals 6 damage") && !shows("Deals 4 damage"), "the details to keep the second level's card");
}

const Script SCRIPT("Sorts and filters the companions, opens one, and levels it up after a refusal", &Play);

} // namespace

} // namespace Sandbox
