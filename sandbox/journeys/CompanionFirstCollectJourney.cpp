/*
 * Drives the collection of a companion that the player does not own, from a priced geode on the
 * map to the card and shards it brings. Play pays with a balance of 200, follows the reveal on the
 * collection screen, and ends by comparing the screen with the server's record. Throughout the
 * reveal, the conditions it waits on also check that the cartridge's lid stays clear of the
 * companion.
 */
#include "companions/collection/TinkrelMapCollectionViewController.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "inventory/api/IInventory.h"
#include "map/regions/geodes/MapTinkrel.h"
#include "protocol/core/Rpc.h"
#include "robots/models/CharacterModel.h"
#include "sandbox/journeys/Companions.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/inventory/Relics.h"

namespace Sandbox {

namespace {

using namespace Companions;

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    Server& server = journey.GetServer();
    // The rest of the journey depends on this: level 0 is how the server's lookup reads for a
    // companion not owned.
    journey.Expect(LevelOnServer(journey, SPARK) == 0, "a player who has no Spark yet");
    SetQuorite(journey, 200);

    TapTheCompanionOfAPricedGeode(journey);
    journey.Tap(FirstLaunch::TIP_CONFIRM);
    journey.WaitFor("the collection screen with the companion", [] { return CollectionStageShowsTheModel(); });
    journey.WaitForText("Spark");
    // The card of a companion not yet owned is the one it arrives with.
    journey.WaitForText("Deals 4 damage.");
    journey.RunSeconds(1);
    // Checked at rest before the tap, so that a lid that is wrong from the start is told apart
    // from one that goes wrong in flight.
    journey.Expect(CartridgeLidClearsTheCompanion(), "the cartridge's lid over the companion's head");
    journey.Screenshot("new-companion");

    // In every frame of the reveal the lid keeps clear of the hopping companion.
    bool lidClear = true;
    // Wraps the condition of a wait: it looks at the lid each time the condition is tried, and
    // returns done unchanged. lidClear can only go from true to false, so a single bad look is
    // still known when the reveal is over.
    const auto lookAtTheLid = [&lidClear](bool done) {
        lidClear = lidClear && CartridgeLidClearsTheCompanion();
        return done;
    };
    journey.Tap("Collect");
    journey.WaitFor("the companion to reach the client", [&] {
        return lookAtTheLid(Contexts::Root()->Resolve<Tavro::IInventory>()->TryGetTinkrelRecord(SPARK).has_value());
    });
    // The companion goes back into its cartridge, which turns into its card: the card takes the stage.
    journey.WaitFor("the companion's card on the stage after its reveal",
                    [&] { return lookAtTheLid(CollectionStageShowsTheCard("Stage/Cards/Many")); });
    journey.Expect(lidClear, "the cartridge's lid to fly off clear of the companion");
    journey.Expect(!CollectionCardShown("Stage/Cards/One"), "no card of a single shard");
    journey.WaitForText("x 3");
    journey.WaitForText("Loadout");
    journey.RunSeconds(1);
    journey.Screenshot("revealed");
    // Owning the companion uses up none of the shards: it goes from level 0 to 1 and still has all
    // three.
    journey.Expect(LevelOnServer(journey, SPARK) == 1 && ShardsOnServer(journey, SPARK) == 3,
                   "Spark at level 1 with its three shards");
    journey.Expect(server.Count(Protos::Method::GET_TINKREL_COMBAT_CARD_DETAILS) >= 1, "the card asked of the server");
    journey.Tap("TinkrelMapCollectionViewController (Clone)/View/SafeArea/Close");
    journey.WaitFor("the screen to close", [] { return !TheCollectionScreen(); });
}

const Script SCRIPT("Collects a companion the player does not own yet from a priced geode, and sees its card and "
                    "the shards received",
                    &Play);

} // namespace

} // namespace Sandbox
