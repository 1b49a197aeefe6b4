#include "engine/scene/Scene.h"
#include "map/regions/threat/MapRegionThreatUIView.h"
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
    // The options file the tutorials start from must keep the reactive map on, or the map hides the threat bars.
    journey.RunSeconds(1);
    const auto threatView = Scenes::FindComponent<Tavro::MapRegionThreatUIView>();
    journey.Expect(threatView && !threatView->Hidden(),
                   "the region's threat bars to show on the map after the tutorials");
    journey.Screenshot("map");
}

const Script SCRIPT("A new player meets the tutorials before the real map", &Play);

} // namespace

} // namespace Sandbox
