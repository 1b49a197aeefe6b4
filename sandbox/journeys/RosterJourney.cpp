#include "characters/loadout/ICharacterLoadoutManager.h"
#include "characters/roster/BotFocusedBotInfoCell_V2.h"
#include "characters/roster/BotsViewController_V2.h"
#include "characters/screens/BotLoadoutViewController_V2.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "sandbox/journeys/FirstLaunch.h"

namespace Sandbox {

namespace {

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    journey.Tap("Robots");
    journey.WaitFor("the roster's cells", [] {
        const auto rosters = Scenes::FindComponents<Tavro::BotsViewController_V2>();
        return !rosters.empty() && !rosters.front()->Cells().empty();
    });
    journey.RunSeconds(1);
    journey.Screenshot("roster");
}

const Script SCRIPT("Opens the roster from the map, a robot's loadout and profile, and makes another robot the buddy",
                    &Play);

} // namespace

} // namespace Sandbox
