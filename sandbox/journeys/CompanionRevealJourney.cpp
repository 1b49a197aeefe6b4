#include "engine/input/Input.h"
#include "sandbox/journeys/Companions.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/companions/Tinkrels.h"
#include "sandbox/server/features/inventory/Relics.h"

namespace Sandbox {

namespace {

using namespace Companions;

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    // The free geode holds a shard of this kind.
    const Kind kind = TinkrelKinds().at(1).type;
    // A companion the player has: its card with its numbers is known before the delta brings the new shard.
    Grant(journey, kind, 1, 0);
    WaitForCompanions(journey, 1);

    Geodes::PlaceACompanionGeode(journey.GetServer(), true, FREE_COMPANION_GEODE);
    Reveal(journey, kind);
    journey.Expect(ShardsOnServer(journey, kind) == 1, "the geode's shard in the bag on the server");
    journey.WaitForText("Blowback");
    journey.WaitForText("Deals 6 damage and pushes the enemy back.");
    // The player names it: the screen calls it so from then on.
    journey.Tap("Name it");
    journey.Tap("Field");
    for (size_t letter = 0; letter < std::string_view("Blowback").size(); ++letter)
        InputFeed::Strike(Key::Backspace);
    journey.Type("Sparky");
    journey.Tap("Save");
    journey.WaitForText("Sparky");
    journey.RunSeconds(0.5);
    journey.Screenshot("named");
    Keep(journey); // which pictures the map it returns to
}

const Script SCRIPT("Opens a free geode that holds a companion, watches its reveal, names it and keeps it with a swipe",
                    &Play);

} // namespace

} // namespace Sandbox
