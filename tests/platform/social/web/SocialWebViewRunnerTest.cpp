/*
 * Runs the social web view from end to end against the sandbox: the runner signs in with the
 * backend, loads the application's page, answers the requests the page sends and slides the view
 * in and out. The tests open and close through the runner, speak for the page through the
 * sandbox's WebView and read what arrived at the server through App(). Nearly everything completes
 * over later frames, so a test starts an action and then runs until a condition holds. Alongside
 * the view, the runner's pinger reports the position on a timer from initialization on, pausing
 * while the view is open. Many tests also read the log, both for expected errors and for tokens,
 * positions and copied text that must not appear there.
 */
#include "platform/social/web/SocialWebViewRunner.h"
#include "engine/base/Encoding.h"
#include "engine/ports/Clipboard.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "platform/social/web/DirectNotificationManager.h"
#include "platform/social/web/NativeRequests.h"
#include "platform/social/web/WebRequestService.h"
#include "sandbox/device/social/WebViews.h"
#include "sandbox/server/features/social/SocialWebApplication.h"
#include "tests/support/PlatformLog.h"
#include "tests/support/SandboxTest.h"

namespace Veltrix::Platform::SocialWebview {
namespace {

using namespace Internal;
using namespace Promises;
using Sandbox::SocialWebApplication;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The runner as the game makes it, against the sandbox's web application and the phone's web views.
class SocialWebViewRunnerTest : public Sandbox::SandboxTest {
protected:
    // The order matters: the container and the sign-in come first because Start uses the plugin's
    // managers, and the location grant must be there for the pinger, which sends its first ping
    // without the view being opened.
    void SetUp() override
    {
        CapturePlatformLog(); // Each engine starts with no stream of the platform's log.
        StartContainer();
        SignIn();
        GetDevice().Permissions().SetGranted(Sandbox::DevicePermissions::FINE_LOCATION, true);
        {
            // The inner block releases the Locked handle before the runner is created. The short
            // intervals must be set by then, since the runner's pinger takes its rate from the
            // application.
            const auto app = App();
            app->slowIntervalMs = 4000;
            app->fastIntervalMs = 1000;
        }
        const Ref<SceneObject> object = SceneObject::Create("SocialWebViewRunner");
        runner = object->AddComponent<SocialWebViewRunner>();
        Start();
    }

    void Start()
    {
        // No region hash provider is passed, which is why the page's RegionalChat request is
        // refused in a test below.
        runner->Initialize(GetPlugin()->RpcManager(), GetPlugin()->DeviceManager(), SocialWebApplication::CLIENT_ID,
                           "CRVN", nullptr, {}, Backend(), Frontend());
    }

    std::string Backend() { return GetServer().HttpsOrigin() + SocialWebApplication::BACKEND_PATH; }
    std::string Frontend() { return GetServer().HttpsOrigin() + SocialWebApplication::FRONTEND_PATH; }
    Sandbox::Locked<SocialWebApplication> App() { return GetServer().State<SocialWebApplication>(); }
    /// The texts the view draws, top to bottom; none while it is hidden.
    static std::vector<std::string> DrawnTexts(const Sandbox::WebView& view)
    {
        std::vector<std::string> texts;
        // Drawing() is null while nothing is on screen, so it is checked before the labels are
        // collected.
        if (view.Drawing())
            for (const Ref<Label>& label : view.Drawing()->GetComponentsInChildren<Label>())
                texts.push_back(label->GetText());
        return texts;
    }
    std::shared_ptr<Sandbox::WebView> View() { return GetDevice().Get<Sandbox::WebViews>().Current(); }

    /// Opens the view and runs until it is shown.
    std::shared_ptr<Sandbox::WebView> Open(std::string route = "")
    {
        // An empty route does not have to mean the front page: after the page has reported a
        // route, the runner reopens that one. The reload test relies on it.
        runner->OpenSocialWebview({}, {}, {}, std::move(route));
        EXPECT_TRUE(RunUntil([&] { return runner->State() == VisibilityState::Visible; }));
        return View();
    }

    // Waits for the view to be gone as well as hidden, because opening while the old one is still
    // there is refused with an error.
    void Close()
    {
        runner->CloseWebview();
        EXPECT_TRUE(RunUntil([&] { return runner->State() == VisibilityState::NotVisible && !runner->WebView(); }));
    }

    /// Runs until the page's request has its answer.
    Sandbox::WebView::Answer Await(const std::shared_ptr<Sandbox::WebView>& view, const std::string& promiseId)
    {
        EXPECT_TRUE(RunUntil([&] { return view->AnswerTo(promiseId).has_value(); }));
        // After a failed wait there is no answer to unwrap; the default one lets the test go on
        // and report its own mismatch.
        return view->AnswerTo(promiseId).value_or(Sandbox::WebView::Answer());
    }

    // The handle from App() lasts only for this expression, so polling the count in RunUntil holds
    // the state just for a moment at a time.
    size_t Pings() { return App()->pings.size(); }

    Ref<SocialWebViewRunner> runner;
};

TEST_F(SocialWebViewRunnerTest, OpeningSignsInAndShowsTheApplicationsPage)
{
    bool isOpen = false;
    runner->OpenSocialWebview(Unowned([&] { isOpen = true; }), {}, {}, "/friends");
    // The call only starts the work. Sign-in and page load come first, and the view is not shown
    // while they run.
    EXPECT_EQ(runner->State(), VisibilityState::NotVisible) << "until the page has loaded";
    ASSERT_TRUE(RunUntil([&] { return isOpen; }));
    const auto view = View();
    EXPECT_TRUE(view->IsVisible());
    EXPECT_FALSE(view->GetOptions().bouncesEnabled);
    EXPECT_FALSE(view->GetOptions().calloutEnabled);
    EXPECT_TRUE(view->GetOptions().openLinksInExternalBrowser);
    EXPECT_FALSE(view->GetOptions().adjustContentInsets);

    // Only the application's page is loaded in the view; the sign-in is counted by the server but
    // leaves no second page load here.
    ASSERT_EQ(view->Loaded().size(), 1u);
    const std::string url = view->Loaded()[0];
    EXPECT_THAT(url, testing::StartsWith(Frontend() + "/friends?interopType=gamehost&token="));
    EXPECT_THAT(url, HasSubstr("&state="));
    // The client info is JSON with its braces, quotes and spaces percent-encoded, while colons and
    // commas stay as they are. Decoded it begins {"Platform": "embedded", "Game": "CRVN".
    EXPECT_THAT(url,
                HasSubstr("&Language=en&embeddedClientInfo=%7B%22Platform%22:%20%22embedded%22,%20%22Game%22:"
                          "%20%22CRVN%22,%20%22AppId%22:%20%22corvane-social%22,%20%22Language%22:%20%22en%22%7D"));
    EXPECT_EQ(App()->signIns, 1);
    EXPECT_EQ(App()->pagesServed, 1);
    EXPECT_THAT(LogText(), Not(HasSubstr("token="))) << "the login token stays out of the log";
    EXPECT_THAT(DrawnTexts(*view), ElementsAre("Corvane social", Frontend() + "/friends", "Friends",
                                               "Signed in with your Corvane account."))
        << "the page drawn, its address without the sign-in";

    // A second open is refused with an error and neither replaces the view nor changes its route:
    // the number of views created stays at 1.
    runner->OpenSocialWebview({}, {}, {}, "/other");
    EXPECT_EQ(TakeErrors("Tried to open webview while it's already open"), 1);
    EXPECT_EQ(GetDevice().Get<Sandbox::WebViews>().Created(), 1);

    // A navigation inside the page does not show the view again.
    view->FollowLinkTo(Frontend() + "/friends/2");
    EXPECT_FALSE(view->IsAnimating());
}

TEST_F(SocialWebViewRunnerTest, ThePageGetsThePositionAndThePermissionStates)
{
    GetDevice().Location().MoveTo(51.5, -0.125);
    const auto view = Open();
    // Coordinates are written with seven decimals, so -0.125 becomes -0.1250000. The answer is a
    // script object literal, which is why its keys have no quotes.
    EXPECT_EQ(Await(view, view->Ask("Geolocation.getCurrentPosition")).value,
              "{coords: {latitude: 51.5000000, longitude: -0.1250000}}");
    EXPECT_THAT(LogText(), Not(HasSubstr("latitude: "))) << "the answered position stays out of the script log";
    // The query reports the current state without asking the player. Location was granted in
    // SetUp, while notifications have not been granted yet and read as denied.
    EXPECT_EQ(Await(view, view->Ask("Permissions.query", {{"name", "geolocation"}})).value, "{state: 'granted'}");
    EXPECT_EQ(Await(view, view->Ask("Permissions.query", {{"name", "notifications"}})).value, "{state: 'denied'}");

    // SetAnswer decides how the permission dialog will be answered; SetGranted, used elsewhere,
    // sets the state directly. Here the page's request has to go through the dialog to get its
    // grant.
    GetDevice().Permissions().SetAnswer(Sandbox::WebViews::NOTIFICATIONS, Sandbox::DevicePermissions::Answer::Grant);
    EXPECT_EQ(Await(view, view->Ask("PushNotifications.requestPermission")).value, "{granted: true}");

    const auto region = Await(view, view->Ask("RegionalChat.requestCurrentRegion"));
    // With no provider the promise is rejected, so the page gets an answer and does not wait
    // forever. The same text is logged as an error.
    EXPECT_FALSE(region.isResolved);
    EXPECT_EQ(region.value, "'Game did not provide a region hash provider'");
    EXPECT_EQ(TakeErrors("Game did not provide a region hash provider"), 1);

    // Sent by hand with a fixed id of the accepted form: a prefix followed by a GUID in lower-case
    // hex digits. The effect is checked on the clipboard and not through an answer.
    view->Send({{"action", "Clipboard.write"},
                {"string", "my friend code 1234"},
                {"promiseId", "tollak-async-interop-0123abcd-4567-89ef-abcd-0123456789ab"}});
    ASSERT_TRUE(RunUntil([&] { return Ports::Get<IClipboard>().Text() == "my friend code 1234"; }));
    EXPECT_THAT(LogText(), Not(HasSubstr("my friend code"))) << "what the player copies is not logged";
}

TEST_F(SocialWebViewRunnerTest, ARefusedPositionAndABadPromiseIdAreAnsweredAsTheyShouldBe)
{
    // Both settings are needed: the first takes back the grant from SetUp, so that the request
    // leads to a dialog, and the second has that dialog refused.
    GetDevice().Permissions().SetGranted(Sandbox::DevicePermissions::FINE_LOCATION, false);
    GetDevice().Permissions().SetAnswer(Sandbox::DevicePermissions::FINE_LOCATION,
                                        Sandbox::DevicePermissions::Answer::Deny);
    const auto view = Open();
    const auto refused = Await(view, view->Ask("Geolocation.getCurrentPosition"));
    EXPECT_FALSE(refused.isResolved);
    EXPECT_EQ(refused.value, "'User did not grant permissions for location'");
    EXPECT_EQ(TakeErrors("User did not grant permissions for location"), 1);

    // Answers reach the page as scripts, so an unchanged number of scripts shows that neither bad
    // message was answered.
    const size_t scripts = view->Scripts().size();
    // Differs from an accepted id only in its upper-case ABCD, and that is enough to refuse it.
    // The message after it has no id at all and logs a different error.
    view->Send({{"action", "Geolocation.getCurrentPosition"},
                {"promiseId", "tollak-async-interop-0123ABCD-4567-89ef-abcd-0123456789ab"}});
    view->Send({{"action", "Geolocation.getCurrentPosition"}});
    RunFrames(5);
    EXPECT_EQ(view->Scripts().size(), scripts) << "no answer";
    EXPECT_EQ(TakeErrors("Invalid Promise ID"), 1);
    EXPECT_EQ(TakeErrors("Pagebridge msg does not contain promise ID key"), 1);

    view->Send({{"action", "somethingNew"}, {"x", "1"}});
    // The count covers every pair in the message, the action included: action and x make 2.
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Ignoring unhandled message. Path: interop Arg count: 2"), 1);
    TakeLog(LogLevel::Warning, ":\n");
}

TEST_F(SocialWebViewRunnerTest, OnlyTheApplicationsOwnPagesMayUseTheBridge)
{
    const auto view = Open();
    // The view itself stays open and only its page changes, so the check has to look at the page's
    // address for each message, not just at how the view was opened.
    view->FollowLinkTo("https://elsewhere.test/page");
    const std::string promiseId = view->Ask("Geolocation.getCurrentPosition");
    RunFrames(10);
    EXPECT_FALSE(view->AnswerTo(promiseId)) << "another site gets no position";
    EXPECT_EQ(TakeLog(LogLevel::Warning, "from a page outside the web application"), 1);
    Close();

    // A route that would lead off the application's host is not followed, and the token goes nowhere else.
    const auto next = Open("@elsewhere.test/steal");
    // The page still opens, but without the route. Put straight after a bare host, the "@" would
    // turn that host into user information and make elsewhere.test the one contacted.
    EXPECT_THAT(next->Loaded().back(), testing::StartsWith(Frontend() + "?interopType=gamehost"));
    EXPECT_EQ(TakeErrors("Ignoring a route outside the web application"), 1);
}

TEST_F(SocialWebViewRunnerTest, ALateAnswerGoesOnlyToTheApplicationsPage)
{
    GetDevice().Location().MoveTo(51.5, -0.125);
    GetDevice().Permissions().SetGranted(Sandbox::DevicePermissions::FINE_LOCATION, false);
    // With no answer set, the dialog stays open and the position request stays pending. That
    // leaves room to change the page before the grant arrives.
    GetDevice().Permissions().SetAnswer(Sandbox::DevicePermissions::FINE_LOCATION,
                                        Sandbox::DevicePermissions::Answer::None);
    const auto view = Open();
    const std::string promiseId = view->Ask("Geolocation.getCurrentPosition");
    RunFrames(5);
    view->FollowLinkTo("https://elsewhere.test/page"); // while the permission dialog is open
    // The grant completes a request that was valid when it was made. The page's address must
    // therefore be checked again when the answer is delivered.
    GetDevice().Permissions().SetAnswer(Sandbox::DevicePermissions::FINE_LOCATION,
                                        Sandbox::DevicePermissions::Answer::Grant);
    RunFrames(20);
    EXPECT_FALSE(view->AnswerTo(promiseId)) << "the other site gets no position";
    // Looks through all the scripts and not just this promise's answer, so a position sent in
    // another form would be noticed too.
    for (const std::string& script : view->Scripts())
        EXPECT_THAT(script, Not(HasSubstr("51.5")));
}

TEST_F(SocialWebViewRunnerTest, TheHostsCallsAndTheKeyboardReachThePageAsScripts)
{
    // Routes are handed to an open page, so without a view the call only logs an error; it is not
    // kept for later, as the script list below shows.
    runner->LoadRoute("/chat/7");
    EXPECT_EQ(TakeErrors("Tried to open route when _webView is null"), 1);
    const auto view = Open();
    // Opening may already have run scripts, so only those added after this point are compared.
    const size_t before = view->Scripts().size();
    runner->LoadRoute("");
    EXPECT_EQ(TakeErrors("Ignoring attempt to load null or empty route"), 1);
    runner->LoadRoute("/chat/7");
    runner->SendExternalNotification("Ada's gift", "Open it\nnow", 4000);
    view->KeyboardDidShow(*view);
    view->KeyboardWillHide(*view);
    RunFrames();
    // Text arguments become single-quoted script literals, so the apostrophe and the line break
    // must be escaped or the script would not parse. The number goes in unquoted. The empty route
    // added no script, and the order is that of the calls.
    EXPECT_THAT(std::vector(view->Scripts().begin() + static_cast<ptrdiff_t>(before), view->Scripts().end()),
                testing::ElementsAre("__TOLLAK_ACTION_DISPATCHER__.dispatch('navigate', '/chat/7')",
                                     "__TOLLAK_ACTION_DISPATCHER__.dispatch('externalNotification', 'Ada\\'s gift', "
                                     "'Open it\\nnow', 4000)",
                                     "__TOLLAK_ACTION_DISPATCHER__.dispatch('keyboardDidShow')",
                                     "__TOLLAK_ACTION_DISPATCHER__.dispatch('keyboardWillHide')"));

    // The page's console is written on its own channel; a level the module does not know is reported.
    view->Send({{"action", "console"}, {"level", "log"}, {"message", "page ready"}});
    RunFrames();
    EXPECT_THAT(LogText(), HasSubstr("[Tollak JS Console]: page ready"));
    // An unknown level maps to Off and is reported as an error; it is not guessed to be the
    // nearest known name.
    EXPECT_EQ(LogUtil::ToPlatformLogLevel("warning"), Debugging::LogLevel::Off);
    EXPECT_EQ(TakeErrors("Unrecognized log level from JS warning"), 1);
}

TEST_F(SocialWebViewRunnerTest, PushTokensAreRegisteredOnlyWithAnAccountAndOneAtATime)
{
    // Each call makes a separate manager, so the second half of the test does not depend on what
    // the first manager learned about the account.
    const auto manager = [this] {
        const Ref<DirectNotificationManager> made =
            SceneObject::Create("DirectNotifications")->AddComponent<DirectNotificationManager>();
        made->Initialize(GetPlugin()->RpcManager(), GetPlugin()->DeviceManager(), SocialWebApplication::CLIENT_ID,
                         "CRVN", Backend());
        return made;
    };
    App()->hasAccount = false;
    manager()->RegisterGcmPushNotificationToken("fcm:one");
    // Without an account the action ends in a log line and no token request, so the log is the
    // thing to wait for.
    EXPECT_TRUE(RunUntil(
        [&] { return LogText().find("not performing gcm token action /embed/register_token") != std::string::npos; }));

    App()->hasAccount = true;
    const Ref<DirectNotificationManager> notifications = manager();
    notifications->RegisterGcmPushNotificationToken("fcm:APA91b+x/y=");
    // Issued while the registration is still under way. It is dropped with a warning and not
    // queued, so a caller who still wants it has to call again.
    notifications->UnregisterGcmPushNotificationToken("fcm:APA91b+x/y=");
    ASSERT_TRUE(RunUntil([&] { return !App()->registeredPushTokens.empty(); }));
    RunFrames(5);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Ignoring gcm token action /embed/unregister_token"), 1);
    // The token contains "+", "/" and "=". In form encoding a bare "+" reads as a space, so it
    // arrives intact only if it was escaped.
    EXPECT_THAT(App()->registeredPushTokens, testing::ElementsAre("fcm:APA91b+x/y=")) << "the token arrives whole";
    EXPECT_TRUE(App()->unregisteredPushTokens.empty());

    // Once the first has its answer, the next goes out.
    notifications->UnregisterGcmPushNotificationToken("fcm:APA91b+x/y=");
    EXPECT_TRUE(RunUntil([&] { return App()->unregisteredPushTokens.size() == 1; }));
}

TEST_F(SocialWebViewRunnerTest, APushTokenActionThatTheInactiveRequestServiceCancelsIsNoError)
{
    App()->hasAccount = true;
    const Ref<DirectNotificationManager> notifications =
        SceneObject::Create("DirectNotifications")->AddComponent<DirectNotificationManager>();
    notifications->Initialize(GetPlugin()->RpcManager(), GetPlugin()->DeviceManager(), SocialWebApplication::CLIENT_ID,
                              "CRVN", Backend());
    // The service sits on the same scene object as the manager and is looked up after Initialize.
    // Once disabled, it cancels requests.
    notifications->GetSceneObject().GetComponent<WebRequestService>()->SetEnabled(false);
    const int issued = App()->tokensIssued;
    notifications->RegisterGcmPushNotificationToken("fcm:one");
    // A newly issued token shows that the action got past its token step and on towards the web
    // request, so the missing error below isn't just an action that never started.
    ASSERT_TRUE(RunUntil([&] { return App()->tokensIssued > issued; }));
    RunFrames(5);
    // Zero matches are expected: a cancelled request is told apart from a failed one and must not
    // be reported as a failure.
    EXPECT_EQ(TakeErrors("Failed to get has tollak account"), 0);
    EXPECT_TRUE(App()->registeredPushTokens.empty());
}

TEST_F(SocialWebViewRunnerTest, ReloadSignsInAfreshAndLogoutKeepsTheSession)
{
    auto view = Open();
    // The page reports its own navigation, and the runner remembers the route for the next
    // opening.
    view->Navigate("/chat/7");
    RunFrames();
    EXPECT_EQ(runner->CachedRoute(), "/chat/7");

    view->Send({{"action", "reload"}});
    // The local shared pointer keeps the old view object alive after the runner lets go of it, so
    // its destroyed state can still be asked.
    ASSERT_TRUE(RunUntil([&] { return !runner->WebView(); }));
    EXPECT_TRUE(view->IsDestroyed());
    EXPECT_FALSE(runner->IsLoggedIn());

    view = Open();
    // Reload drops the web token as well as the session. The first token was issued before it, the
    // second for this opening.
    EXPECT_EQ(App()->tokensIssued, 2) << "the web token was asked for again";
    EXPECT_EQ(App()->signIns, 2);
    EXPECT_THAT(view->Loaded().back(), testing::StartsWith(Frontend() + "/chat/7?interopType=gamehost&token="))
        << "the last route the page reported";

    view->Send({{"action", "logout"}});
    ASSERT_TRUE(RunUntil([&] { return !runner->WebView(); }));
    view = Open();
    EXPECT_EQ(App()->signIns, 2) << "still signed in";
    // Logout closes the view but keeps the session, so the new page address needs no login token
    // and neither count moves.
    EXPECT_THAT(view->Loaded().back(), Not(HasSubstr("token=")));
    EXPECT_EQ(App()->tokensIssued, 2);
}

TEST_F(SocialWebViewRunnerTest, ClosingFollowsTheAnimations)
{
    int closes = 0;
    runner->OpenSocialWebview({}, Unowned([&] { ++closes; }), {}, "");
    // Stops in the short phase between loading and full visibility, where closing is allowed but
    // logged as an error.
    ASSERT_TRUE(RunUntil([&] { return runner->State() == VisibilityState::AnimatingIn; }));
    runner->CloseWebview();
    EXPECT_EQ(TakeErrors("Closing webview while animating in."), 1);
    EXPECT_EQ(runner->State(), VisibilityState::AnimatingOut);
    runner->CloseWebview();
    EXPECT_EQ(runner->State(), VisibilityState::AnimatingOut) << "closing while hiding does nothing";
    ASSERT_TRUE(RunUntil([&] { return closes == 1; }));
    EXPECT_EQ(runner->State(), VisibilityState::NotVisible);
    // Closing before the page was fully shown clears the login state, so the next opening signs in
    // again.
    EXPECT_FALSE(runner->IsLoggedIn()) << "the page was never shown";

    // The back gesture closes the view through the runner, which slides it out.
    runner->OpenSocialWebview({}, Unowned([&] { ++closes; }), {}, "");
    ASSERT_TRUE(RunUntil([&] { return runner->State() == VisibilityState::Visible; }));
    const auto view = View();
    // The gesture does not destroy the view at once. It starts the same hiding animation as
    // CloseWebview, and the close callback comes when that ends.
    view->PressBack();
    EXPECT_FALSE(view->IsDestroyed());
    EXPECT_EQ(runner->State(), VisibilityState::AnimatingOut);
    ASSERT_TRUE(RunUntil([&] { return closes == 2; }));
    EXPECT_TRUE(view->IsDestroyed());
    RunFrames(1);
    EXPECT_FALSE(view->Drawing()) << "the page's drawing goes with its view";
}

TEST_F(SocialWebViewRunnerTest, AFailedSignInClosesTheViewAtOnce)
{
    // Replaces the sandbox's sign-in reply with status 503, so opening fails before any page can
    // be loaded.
    GetServer().OnHttp("GET", std::string(SocialWebApplication::BACKEND_PATH) + "/embed/token_signin",
                       [](Sandbox::Server&, const Sandbox::HttpRequest&) { return Sandbox::HttpReply::Status(503); });
    int closes = 0;
    runner->OpenSocialWebview({}, Unowned([&] { ++closes; }), {}, "");
    // The close callback runs although the view was never shown, so a host can count on it to end
    // its waiting state after a failure.
    ASSERT_TRUE(RunUntil([&] { return closes == 1; }));
    EXPECT_FALSE(runner->WebView());
    EXPECT_EQ(TakeErrors("Failed to sign in with error Web request returned unrecognized response code"), 1);
    EXPECT_THAT(LogText(), Not(HasSubstr("t=ey"))) << "the web token stays out of the log";
}

TEST_F(SocialWebViewRunnerTest, ThePingerQuickensSlowsAndStopsWhileTheViewIsOpen)
{
    // The view has not been opened here: the pinger starts with the runner and does not wait a
    // whole interval before its first ping.
    ASSERT_TRUE(RunUntil([&] { return Pings() == 1; })) << "one ping at once";
    EXPECT_EQ(runner->Pinger()->UpdateRateMs(), 4000);
    {
        // The pings are read and the friends flag set under one handle, released at the end of the
        // block. The first ping is already in, so the reply to the second is the first to report
        // friends nearby.
        const auto app = App();
        EXPECT_NEAR(app->pings[0].latitude, Sandbox::DeviceLocation::Home().Latitude, 1e-6);
        EXPECT_THAT(app->pings[0].clientInfo, HasSubstr(R"("Game":"CRVN")"));
        app->friendsNearby = true;
    }
    EXPECT_THAT(LogText(), HasSubstr("Web request with endpoint: " + Backend() + "/embed/update_location\n"));
    EXPECT_THAT(LogText(), Not(HasSubstr("latitude="))) << "the position stays out of the request log";
    // One 4000 ms interval fits into 4.5 seconds, giving the second ping. Its reply switches the
    // rate to 1000 ms.
    RunSeconds(4.5);
    ASSERT_EQ(Pings(), 2u);
    EXPECT_TRUE(runner->Pinger()->HasIncreasedUpdateRate());
    EXPECT_EQ(runner->Pinger()->UpdateRateMs(), 1000);
    RunSeconds(3.2);
    // The fast pings fall at about 5, 6 and 7 seconds, and the clock now stands at about 7.7, so
    // three more join the first two.
    EXPECT_EQ(Pings(), 5u) << "once a second";

    App()->friendsNearby = false;
    // One more second brings one more ping, whose reply no longer reports friends and so restores
    // the slow rate.
    RunSeconds(1);
    EXPECT_FALSE(runner->Pinger()->HasIncreasedUpdateRate());
    const size_t slow = Pings();
    Open();
    // Nine seconds cover two slow intervals, so a timer that kept running would have sent
    // something.
    RunSeconds(9);
    EXPECT_EQ(Pings(), slow) << "no pings while the view is open";
    Close();
    EXPECT_TRUE(RunUntil([&] { return Pings() == slow + 1; })) << "one when it closes";
}

TEST_F(SocialWebViewRunnerTest, ThePingerEndsWithItsRunner)
{
    ASSERT_TRUE(RunUntil([&] { return Pings() == 1; }));
    // A Ref turns false once its object is destroyed, which lets the test see the pinger's end
    // after the runner is gone.
    const Ref<LocationPinger> pinger = runner->Pinger();
    Destroy(&runner->GetSceneObject());
    RunFrames();
    EXPECT_FALSE(pinger);
    // Longer than two slow intervals of 4000 ms, so a timer that had survived would have sent
    // another ping.
    RunSeconds(10);
    EXPECT_EQ(Pings(), 1u);
}

TEST_F(SocialWebViewRunnerTest, NoAccountNoPing)
{
    ASSERT_TRUE(RunUntil([&] { return Pings() == 1; }));
    App()->hasAccount = false;
    // Changing the flag alone reaches nobody. Opening and closing makes the runner ask about the
    // account again, where a close would otherwise bring an immediate ping.
    Open();
    Close();
    RunSeconds(10);
    EXPECT_EQ(Pings(), 1u) << "the account was asked again after the view closed, and is gone";
}

TEST_F(SocialWebViewRunnerTest, MissingIntervalsAreTheDefaults)
{
    // Missing, zero and negative values all select the defaults, 900000 ms (15 minutes) and 20000
    // ms (20 seconds). A zero or negative interval would leave the timer no time to wait.
    for (const auto& [json, slow, fast] : std::vector<std::tuple<std::string, int64_t, int64_t>>{
             {R"({"SlowLocationUpdateIntervalMs":5000,"FastLocationUpdateIntervalMs":700})", 5000, 700},
             {"{}", 900000, 20000},
             {R"({"SlowLocationUpdateIntervalMs":0,"FastLocationUpdateIntervalMs":-4})", 900000, 20000},
             {"not json", 900000, 20000},
         }) {
        const ClientSettings settings = ClientSettingsService::ParseGetClientSettingsResponse(json);
        EXPECT_EQ(settings.SlowLocationUpdateIntervalMs, slow) << json;
        EXPECT_EQ(settings.FastLocationUpdateIntervalMs, fast) << json;
    }
    // Only the text that is not JSON logs an error; an empty object is valid and takes its
    // defaults silently.
    EXPECT_EQ(TakeErrors("Failed to parse json client settings with error"), 1);
}

TEST_F(SocialWebViewRunnerTest, AnUnauthorizedReplyForgetsTheToken)
{
    ASSERT_TRUE(RunUntil([&] { return Pings() == 1; }));
    EXPECT_EQ(App()->tokensIssued, 1);
    App()->webTokens.clear(); // the backend no longer knows it
    // Starts a ping directly, with no wait for the interval. It carries the token the backend has
    // just dropped and is refused.
    runner->Pinger()->UpdateLocationIfAllowed();
    // The refusal must be handled before the page opens, or the sign-in still carries the forgotten token.
    ASSERT_TRUE(RunUntil([&] { return App()->backendRefusals == 1 && !runner->Pinger()->IsSendingLocation(); }));
    // The refused request is not counted as a ping and is not repeated at once with a new token.
    EXPECT_EQ(Pings(), 1u);
    Open();
    EXPECT_EQ(App()->tokensIssued, 2) << "the sign-in fetched a new token";
}

// Parsing needs no engine or sandbox, so this is a plain TEST without a fixture.
TEST(AndroidBridgeTest, PermissionAnswersAreReadByTheirExactNamesOrDigits)
{
    using Android::PermissionStatus;
    // The match is exact: lower case, empty text and a trailing space all give no status, so the
    // caller can tell an unreadable answer from a denial. The digit 1 reads as Denied.
    for (const auto& [text, status] : std::vector<std::pair<std::string, std::optional<PermissionStatus>>>{
             {"Granted", PermissionStatus::Granted},
             {"Denied", PermissionStatus::Denied},
             {"1", PermissionStatus::Denied},
             {"granted", std::nullopt},
             {"", std::nullopt},
             {"1 ", std::nullopt},
         })
        EXPECT_EQ(Android::ParsePermissionStatus(text), status) << text;
}

} // namespace
} // namespace Veltrix::Platform::SocialWebview
