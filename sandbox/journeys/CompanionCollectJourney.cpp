/*
 * Drives one journey over a companion that the player already owns: a collection refused for want
 * of Quorite, the same collection paid, then a level-up refused and the same level-up paid. Play
 * switches the balance between 0 and 200 before these attempts, acts through taps, and compares
 * what the collection screen shows with what the server keeps. The order matters, because the paid
 * collection brings the shards that the level-up needs, and each refusal has to leave the screen
 * ready for a second try. SCRIPT pairs Play with its description.
 */
#include "account/api/ftue/PlayerTutorial.h"
#include "companions/collection/TinkrelMapCollectionViewController.h"
#include "companions/details/TinkrelUpgradeModalViewController.h"
#include "companions/reveal/TinkrelRevealObjects.h"
#include "di/Context.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "inventory/api/IInventory.h"
#include "map/regions/geodes/MapTinkrel.h"
#include "protocol/common/CorvaneResources.h"
#include "protocol/core/Rpc.h"
#include "robots/models/CharacterModel.h"
#include "sandbox/journeys/Companions.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/inventory/Relics.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/kit/halvorn/Halvorn.h"

namespace Sandbox {

namespace {

using namespace Companions;

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    Server& server = journey.GetServer();
    // Spark is owned beforehand, at level 1 with one shard, so that this collection adds to a
    // companion instead of bringing a new one. The three shards that follow make four.
    Grant(journey, SPARK, 1, 1);
    SetQuorite(journey, 200);
    WaitForCompanions(journey, 1);

    TapTheCompanionOfAPricedGeode(journey);
    journey.RunSeconds(0.5);
    journey.Screenshot("first-companion-tip");
    journey.Tap(FirstLaunch::TIP_CONFIRM);
    journey.WaitFor("the companion's collection screen with the companion in its cartridge",
                    [] { return CollectionStageShowsTheModel(); });
    journey.WaitForText("Spark");
    journey.WaitForText("Collect");
    journey.RunSeconds(1);
    journey.Screenshot("cartridge");

    // The server refuses while the player cannot pay, and the button may be tapped again.
    SetQuorite(journey, 0);
    // The log is told of the error before the tap that causes it, since the refusal may come at
    // any moment after the tap.
    journey.Log().ExpectError("ERROR_CANNOT_AFFORD_COST");
    journey.Tap("Collect");
    journey.WaitForText("ERROR_CANNOT_AFFORD_COST");
    journey.Expect(!TheCollectionScreen()->HasCollectedTinkrel(), "nothing collected");
    journey.Screenshot("refused");
    SetQuorite(journey, 200);
    journey.Tap("Collect");
    // A ratio of 1 is a full bar, the state in which the screen is then expected to offer the
    // level-up.
    journey.WaitFor("the shards to fill the bar", [] { return TheCollectionScreen()->ShardCountRatio() >= 1; });
    journey.WaitForText("Level up");
    // Three shards: the card that counts them, with its badge, in place of the single one.
    // The companion goes back into its cartridge, which turns into its card: the card takes the stage.
    journey.WaitFor("the companion's card on the stage after its reveal",
                    [] { return CollectionStageShowsTheCard("Stage/Cards/Many"); });
    journey.Expect(!CollectionCardShown("Stage/Cards/One"), "no card of a single shard");
    journey.WaitForText("x 3");
    journey.RunSeconds(1);
    journey.Screenshot("revealed");
    // The refused request counts too, so the two taps on Collect give 1 + 1 = 2. A tap that sent
    // its request twice would make it three.
    journey.Expect(server.Count(Protos::Method::COLLECT_RELIC) == 2, "one refused collection and one that paid");

    // A level-up that the server refuses leaves the companion as it was: no upgraded card, the same level.
    SetQuorite(journey, 0);
    journey.Tap("Level up");
    journey.WaitFor("the level-up modal",
                    [] { return !Scenes::FindComponents<Tavro::TinkrelUpgradeModalViewController>().empty(); });
    journey.Tap("TinkrelUpgrade/View/SafeArea/Body/Upgrade");
    // The modal closes on a refusal as it does on a success, so its closing proves nothing. The
    // server's level and the card on the stage tell the outcome.
    journey.WaitFor("the tap to close the modal",
                    [] { return Scenes::FindComponents<Tavro::TinkrelUpgradeModalViewController>().empty(); });
    // An absence cannot be waited for: this second gives a wrong upgrade the time to show itself
    // before the checks.
    journey.RunSeconds(1);
    journey.Expect(LevelOnServer(journey, SPARK) == 1, "the server to keep Spark at level 1");
    journey.Expect(!CollectionCardShown("Stage/Cards/Upgraded"), "no upgraded card after a refusal");
    journey.Expect(CollectionCardShown("Stage/Cards/Many"), "the collected card still shown");
    journey.Screenshot("level-up-refused");
    SetQuorite(journey, 200);
    // The modal is opened again only once the client itself holds 200, so that the second try does
    // not start from the old balance of 0.
    journey.WaitFor("the Quorite to reach the client again", [] {
        return Contexts::Root()->Resolve<Tavro::IInventory>()->GetQuoriteAmount(
                   Protos::Common::QuoriteType::QUORITE_PURE)
               == 200;
    });

    journey.Tap("Level up");
    journey.WaitFor("the level-up modal",
                    [] { return !Scenes::FindComponents<Tavro::TinkrelUpgradeModalViewController>().empty(); });
    journey.RunSeconds(0.5);
    journey.Screenshot("level-up");
    journey.Tap("TinkrelUpgrade/View/SafeArea/Body/Upgrade");
    // The server's level comes first, as the proof that this attempt was paid; the modal and the
    // card are the client's answer to it.
    journey.WaitFor("Spark at level 2", [&] { return LevelOnServer(journey, SPARK) == 2; });
    journey.WaitFor("the modal to close",
                    [] { return Scenes::FindComponents<Tavro::TinkrelUpgradeModalViewController>().empty(); });
    journey.WaitFor("the upgraded card on the stage",
                    [] { return CollectionStageShowsTheCard("Stage/Cards/Upgraded"); });
    journey.RunSeconds(1.5);
    journey.Screenshot("upgraded");
    journey.Tap("TinkrelMapCollectionViewController (Clone)/View/SafeArea/Close");
    journey.WaitFor("the screen to close", [] { return !TheCollectionScreen(); });
}

const Script SCRIPT("Collects a companion from a priced geode on the map after a refusal, sees it revealed and "
                    "levels it up",
                    &Play);

} // namespace

} // namespace Sandbox
