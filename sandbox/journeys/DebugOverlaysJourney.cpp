/*
 * Plays to the map, flips three debug switches in the developers' settings, closes the settings
 * and waits for the frame rate and the server's text to show over the map.
 */
#include "account/settings/SettingsViewController.h"
#include "di/Context.h"
#include "engine/content/Content.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Sight.h"
#include "ui/screens/UIWindow.h"

namespace Sandbox {

namespace {

constexpr const char* DEBUG_SETTINGS = "account/settings/DebugSettings";

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);
    // Gives the later wait for this text its meaning: had the overlay been up from the start, that
    // wait would pass without the switch doing anything.
    journey.Expect(!Sight::ShowsText("Server Comms:"), "no overlay before its switch");

    Contexts::Root()->Resolve<Tavro::UIWindow>()->Present(Content::Load<Tavro::SettingsViewController>(DEBUG_SETTINGS));
    journey.Tap("Stats monitor");
    journey.Tap("Debug Console Disabled");
    // The row's caption carries the switch's state, so the new caption confirms that the tap took
    // effect before the list is dragged.
    journey.WaitForText("Debug Console Enabled");
    // The last rows lie below the screen's edge, and the console now covers its foot.
    journey.Drag("Rows/Telemetry", {0, 550}, 1.0);
    journey.Tap("Show Last Server Timestamp");
    journey.WaitForText("Hide Last Server Timestamp");
    journey.Tap("SettingsViewController (Clone)/View/SafeArea/Close");
    FirstLaunch::WaitForTheMapsScreen(journey);

    journey.WaitFor("the frame rate", [] { return Sight::ShowsText(" FPS"); });
    journey.WaitFor("the server's last answer", [] { return Sight::ShowsText("Server Comms: "); });
    journey.RunSeconds(1);
    journey.Screenshot("overlays");
}

const Script SCRIPT("Switches the frame rate, the server's last answer and the log console on from the developers' "
                    "settings, and sees them over the map",
                    &Play);

} // namespace

} // namespace Sandbox
