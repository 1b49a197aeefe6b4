#include "characters/models/CharacterModel.h"
#include "companions/collection/TinkrelCollectionViewController.h"
#include "companions/reveal/TinkrelReveal.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "map/screen/MapViewController.h"
#include "sandbox/journeys/Companions.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/Relics.h"
#include "sandbox/server/features/Tinkrels.h"

namespace Sandbox {

namespace {

using namespace Companions;

Ref<Tavro::TinkrelReveal> TheReveal()
{
    const auto reveals = Scenes::FindComponents<Tavro::TinkrelReveal>();
    return reveals.empty() ? nullptr : reveals.front();
}

bool ScreenIsOpen()
{
    return !Scenes::FindComponents<Tavro::TinkrelCollectionViewController>().empty();
}

bool MapScreenIsShown()
{
    const auto screens = Scenes::FindComponents<Tavro::MapViewController>();
    return !screens.empty() && screens.front()->GetSceneObject().IsActiveInHierarchy();
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    Server& server = journey.GetServer();
    const Kind kind = TinkrelKinds().at(1).type;
    // A companion the player has: its card with its numbers is known before the delta brings the new shard.
    Grant(journey, kind, 1, 0);
    WaitForCompanions(journey, 1);

    Geodes::PlaceACompanionGeode(server, true, FREE_COMPANION_GEODE);
    Geodes::PingTheChest(journey);
    Geodes::TapTheChest(journey);
    journey.WaitFor("the companion on the reveal's stage", [] { return TheReveal() && TheReveal()->TinkrelModel(); });
    journey.Expect(ScreenIsOpen(), "the keep-or-recycle screen over the stage");
    journey.RunSeconds(0.5);
    journey.Screenshot("intro");
    // The screen shows the companion only once its emote has played.
    journey.WaitForText("Blowback");
    journey.WaitForText("Keep");
    journey.RunSeconds(0.5);
    journey.Screenshot("keep-or-recycle");
    journey.WaitForText("Deal 6 damage and push the enemy back.");
    journey.Expect(ShardsOnServer(journey, kind) == 1, "the geode's shard in the bag on the server");

    journey.Drag("Choice", {360, 0}, 0.4);
    journey.WaitFor("the screen to close", [] { return !ScreenIsOpen(); });
    journey.RunSeconds(0.5);
    journey.Screenshot("kept");
    journey.WaitFor("the stage to be cleared", [] { return !TheReveal()->TinkrelModel(); });
    journey.WaitFor("the map's screen again", &MapScreenIsShown);
    journey.RunSeconds(0.5);
    journey.Screenshot("map");
}

const Script SCRIPT("Opens a free geode that holds a companion, watches its reveal and keeps it with a swipe", &Play);

} // namespace

} // namespace Sandbox
