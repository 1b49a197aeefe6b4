#include "engine/runtime/Time.h"
#include "sandbox/device/web/EmbeddedWebViews.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/platform/KidsAccount.h"
#include "sandbox/server/features/telemetry/Telemetry.h"

namespace Sandbox {

namespace {

constexpr int AGE = 9;
constexpr std::string_view WRONG_PASSWORD = "not the password";

void Play(Journey& journey)
{
    journey.Launch();
    journey.WaitForText(FirstLaunch::AGE_GATE);
    FirstLaunch::ChooseBirthYear(journey, std::to_string(Time::LocalNow().Year() - AGE));
    journey.Tap("Continue");

    // Below the minimum age there is no sign-in screen: the kids account's own login comes after the video.
    journey.WaitForText("Kids account");
    journey.Expect(!Sight::ShowsText(FirstLaunch::SIGN_IN), "no regular sign-in for a minor");
    journey.Screenshot("kids-login");

    // The service's own registration page opens inside the game.
    journey.Tap("New account");
    const EmbeddedWebViews& webViews = journey.GetDevice().Get<EmbeddedWebViews>();
    journey.Expect(webViews.isVisible && webViews.loaded.size() == 1
                       && webViews.loaded.front().starts_with("https://kids.example.test/en/register"),
                   "the registration page in the embedded web view");
    journey.Back();
    journey.RunSeconds(0.6);
    journey.Expect(!webViews.isVisible && Sight::ShowsText("Kids account"), "the back key to close the page");

    // The name comes with spaces around it, which do not count; the password is wrong at first. Tab goes on to
    // the password, and Enter there logs in.
    journey.Tap("Username");
    journey.Type(std::string("  ") + KidsAccount::USERNAME + " ");
    journey.Press(Key::Tab);
    journey.Type(std::string(WRONG_PASSWORD));
    journey.Expect(!Sight::ShowsText(WRONG_PASSWORD), "the password to be hidden");
    journey.Log().ExpectError("Failed requesting auth token: Unhandled Auth Provider with ID `super_awesome`");
    journey.Press(Key::Enter);
    journey.WaitForText("Failed to Login: Unauthorized");
    journey.RunSeconds(0.6);
    journey.Screenshot("wrong-password");

    // Enter in the user name goes on to the password.
    journey.Tap("Username");
    journey.Press(Key::Enter);
    for (size_t i = 0; i < WRONG_PASSWORD.size(); ++i)
        journey.Press(Key::Backspace);
    journey.Type(KidsAccount::PASSWORD);
    // The greeting stands for two seconds before the terms cover it: the refusal's toast is let go first, so that the
    // picture of the greeting need not wait it out.
    journey.WaitForNoText("Failed to Login");
    journey.Tap("Log in");
    journey.WaitForText("Welcome");
    journey.Screenshot("welcome");
    journey.Expect(Sight::ShowsText("Welcome"), "the greeting in its picture");

    journey.WaitForText(FirstLaunch::TERMS);
    journey.Tap(FirstLaunch::ACCEPT);
    journey.WaitForText(FirstLaunch::PRIVACY);
    journey.Tap(FirstLaunch::ACCEPT);
    journey.WaitForText(FirstLaunch::LOCATION);
    journey.Tap(FirstLaunch::CONFIRM);
    FirstLaunch::WaitForTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    journey.Screenshot("map");

    // A minor's client sends no telemetry once signed in.
    journey.RunSeconds(30);
    const std::vector<std::string> accounts = journey.GetServer().AccountIds();
    journey.Expect(accounts.size() == 1, "one account, the kids account's");
    journey.Expect(!journey.GetServer().State<TelemetryState>()->batches.contains(accounts.front()),
                   "no telemetry from a minor's account");
}

const Script SCRIPT("A minor signs in with a kids account, at the second try, and reaches the map", &Play);

} // namespace

} // namespace Sandbox
