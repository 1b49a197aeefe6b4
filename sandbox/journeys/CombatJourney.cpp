#include "sandbox/journeys/Combat.h"

namespace Sandbox {

namespace {

/// A fight from the pre-combat screen to the win, its rewards with the player's and the buddy's XP, the daily win
/// streak and the loot, and back to the map.
void Play(Journey& journey)
{
    Combat::PlayToAFight(journey, true);
    const Combat::Tally before = Combat::CountBeforeTheFight(journey);
    const int turns = Combat::FightToTheEnd(journey, Combat::Style::Win, true);
    journey.Expect(turns > 1, "the fight took more than one turn");
    Combat::CollectTheRewards(journey, before);
    journey.RunSeconds(1);
    journey.Screenshot("map");
}

const Script SCRIPT("Wins a fight and collects its rewards", &Play);

} // namespace

} // namespace Sandbox
