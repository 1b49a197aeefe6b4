/*
 * Taps its way from the map through the roster to the first robot's sockets, and after most taps
 * polls the live scene for what the next step needs.
 */
#include "sandbox/journeys/BoostCores.h"

#include "characters/roster/BotFocusedBotInfoCell_V2.h"
#include "characters/roster/BotsViewController_V2.h"
#include "characters/screens/BotLoadoutViewController.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace Sandbox::BoostCores {

Ref<Tavro::BotLoadoutViewController> LoadoutScreen()
{
    const auto screens = Scenes::FindComponents<Tavro::BotLoadoutViewController>();
    return screens.empty() ? nullptr : screens.front();
}

void OpenTheBuddysSockets(Journey& journey)
{
    journey.Tap("Robots");
    // The tap below takes the front roster and its front cell, so both lists must have an entry
    // first.
    journey.WaitFor("the roster", [] {
        const auto rosters = Scenes::FindComponents<Tavro::BotsViewController_V2>();
        return !rosters.empty() && !rosters.front()->Cells().empty();
    });
    // The tap's point is worked out once from the cell's rectangle, so a cell still moving could
    // be missed.
    journey.RunSeconds(1);
    // The buddy comes first.
    journey.TapAt(RectTransform::Of(*Scenes::FindComponents<Tavro::BotsViewController_V2>().front()->Cells().front())
                      .ScreenRect()
                      .Center());
    journey.Tap("Boost cores");
    journey.WaitFor("the loadout", [] { return bool(LoadoutScreen()); });
    journey.Tap("Cores");
    // Reads the screen without a null check, relying on the wait for the loadout above.
    journey.WaitFor("three sockets", [] { return LoadoutScreen()->ItemSlotViews().size() == 3; });
    journey.RunSeconds(1);
}

} // namespace Sandbox::BoostCores
