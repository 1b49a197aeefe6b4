#include "sandbox/journeys/Tutorials.h"

namespace Sandbox {

namespace {

void Play(Journey& journey)
{
    journey.SwitchTutorialsOn();
    Tutorials::AnswerTheTips(journey);
    Tutorials::SignUp(journey);
    Tutorials::PlayTheMapTutorial(journey);
    Tutorials::PlayTheCombatTutorial(journey);
    Tutorials::PlayTheWelcome(journey);
    journey.Screenshot("map");
}

const Script SCRIPT("A new player meets the tutorials before the real map", &Play);

} // namespace

} // namespace Sandbox
