#include "account/settings/SettingsViewController.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Pointers.h"
#include "platform/social/web/SocialWebViewRunner.h"
#include "sandbox/device/social/WebViews.h"
#include "sandbox/journeys/FriendsSteps.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/features/social/SocialWebApplication.h"
#include "ui/menu/MenuViewController.h"

namespace Sandbox {

namespace {

using Veltrix::Platform::SocialWebview::LocationPinger;
using Veltrix::Platform::SocialWebview::SocialWebViewRunner;
using Veltrix::Platform::SocialWebview::VisibilityState;

Ref<SocialWebViewRunner> Runner()
{
    return Scenes::FindComponent<SocialWebViewRunner>();
}

bool IsShown()
{
    const Ref<SocialWebViewRunner> runner = Runner();
    return runner && runner->State() == VisibilityState::Visible;
}

bool IsClosed()
{
    const Ref<SocialWebViewRunner> runner = Runner();
    return runner && !runner->WebView();
}

size_t Pings(Journey& journey)
{
    return journey.GetServer().State<SocialWebApplication>()->pings.size();
}

/// The menu, which stays open under the page.
void OpenTheMenu(Journey& journey)
{
    if (Scenes::FindComponent<Tavro::MenuViewController>())
        return;
    journey.Tap("Menu");
    journey.WaitFor("the menu", [] { return bool(Scenes::FindComponent<Tavro::MenuViewController>()); });
}

/// From the map, through the menu's community entry, until the page is shown.
void OpenTheCommunity(Journey& journey)
{
    OpenTheMenu(journey);
    journey.Tap("Community");
    journey.WaitFor("the community page shown", &IsShown);
}

void Play(Journey& journey)
{
    {
        const auto app = journey.GetServer().State<SocialWebApplication>();
        app->slowIntervalMs = 30000;
        app->fastIntervalMs = 5000;
    }
    journey.GetDevice().Permissions().SetAnswer(DevicePermissions::FINE_LOCATION, DevicePermissions::Answer::Grant);
    FriendsSteps::SignUp(journey, "ada@example.test");
    journey.WaitFor("the community application's runner", [] { return bool(Runner()); });
    journey.WaitFor("the first location ping", [&] { return Pings(journey) >= 1; });

    // A new player has no news yet: the menu shows no empty news box.
    OpenTheMenu(journey);
    journey.WaitForNoText("LATEST NEWS");
    const std::optional<Rect> settings = Sight::Bounds("Settings");
    journey.Expect(settings.has_value(), "the menu's settings entry");
    OpenTheCommunity(journey);
    const auto view = journey.GetDevice().Get<WebViews>().Current();
    journey.Expect(journey.GetServer().State<SocialWebApplication>()->signIns == 1,
                   "the page was signed in with the web token");
    // The phone draws the page over the game: its title, its address and its text.
    journey.WaitForText("Corvane social");
    journey.WaitForText("Community");
    journey.Screenshot("community-open");

    // The page covers the game: a tap where the menu's settings entry lies reaches nothing behind it.
    const Vector2 behind = settings.value_or(Rect()).Center();
    const Ref<SceneObject> hit = Pointers::HitAt(behind);
    journey.Expect(hit && hit->Name() == "InputBlocker", "the page's input blocker takes the touch");
    journey.TapAt(behind);
    journey.RunSeconds(1);
    journey.Expect(!Scenes::FindComponent<Tavro::SettingsViewController>(), "a tap behind the page opened nothing");

    // The page asks where the player is.
    const std::string position = view->Ask("Geolocation.getCurrentPosition");
    journey.WaitFor("the page's position", [&] { return view->AnswerTo(position).has_value(); });
    const auto answer = *view->AnswerTo(position);
    journey.Expect(answer.isResolved && answer.value.find("latitude: 37.766") != std::string::npos,
                   "the page got the phone's position");
    view->Navigate("/friends");

    // The page's session ends: the view closes, and the next opening signs in again with a new web token.
    view->Send({{"action", "reload"}});
    journey.WaitFor("the page closed for its reload", &IsClosed);
    OpenTheCommunity(journey);
    {
        const auto app = journey.GetServer().State<SocialWebApplication>();
        journey.Expect(app->signIns == 2 && app->tokensIssued == 2, "a new sign-in with a new web token");
    }
    const auto reopened = journey.GetDevice().Get<WebViews>().Current();
    journey.Expect(reopened->Loaded().back().find("/friends?") != std::string::npos, "the page's last route");
    journey.WaitForText("Friends");
    journey.Screenshot("community-reopened");
    reopened->PressBack();
    journey.WaitFor("the page closed by the back gesture", &IsClosed);

    // With friends near by the pings quicken; without, they slow down again.
    const size_t before = Pings(journey);
    journey.GetServer().State<SocialWebApplication>()->friendsNearby = true;
    journey.WaitFor("a ping after the close", [&] { return Pings(journey) > before; });
    journey.WaitFor("the faster pings", [] { return Runner()->Pinger()->HasIncreasedUpdateRate(); });
    const size_t fast = Pings(journey);
    journey.RunSeconds(11);
    journey.Expect(Pings(journey) >= fast + 2, "a ping every five seconds");
    journey.GetServer().State<SocialWebApplication>()->friendsNearby = false;
    journey.WaitFor("the slower pings", [] { return !Runner()->Pinger()->HasIncreasedUpdateRate(); });

    // Signing out from the settings ends the runner and its pinger. The button is the list's last row, below the
    // screen's edge until the list is scrolled. It also asks the application to quit, which the run does not do.
    const size_t atLogout = Pings(journey);
    const Ref<LocationPinger> pinger = Runner()->Pinger();
    OpenTheMenu(journey);
    journey.Tap("Settings");
    journey.WaitFor("the settings", [] { return bool(Scenes::FindComponent<Tavro::SettingsViewController>()); });
    journey.Drag("Rows/RelicUnlocked", {0, 500}, 1.0);
    journey.RunSeconds(1);
    journey.Screenshot("settings-scrolled");
    journey.Tap("Sign out");
    journey.Expect(Application::IsQuitRequested(), "the application asked to quit after the sign-out");
    // The sign-out also leaves for the sign-in scene. The logout must end the runner before that change takes the
    // settings away, or the change would be what ended it.
    bool endedBeforeTheSceneChanged = false;
    journey.WaitFor("the runner ended with the logout", [&] {
        if (Runner() || pinger)
            return false;
        endedBeforeTheSceneChanged = bool(Scenes::FindComponent<Tavro::SettingsViewController>());
        return true;
    });
    journey.Expect(endedBeforeTheSceneChanged, "the logout, not the scene change, ended the runner");
    journey.RunSeconds(12);
    journey.Expect(Pings(journey) == atLogout, "no ping after the logout");
}

const Script SCRIPT("The community web application: opened from the menu and signed in, the page asks for the "
                    "position, reloads and is opened again; the location pings quicken and slow, and stop at logout",
                    &Play);

} // namespace

} // namespace Sandbox
