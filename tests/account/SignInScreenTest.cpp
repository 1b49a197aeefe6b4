/*
 * Plays the sign-in screens against a sandbox that supplies the phone's Google and Facebook
 * sign-ins, its web views and the server. StartClient builds one run of the client with its
 * service, and Open then places the screen, so a sign-in from the cache can already be under way
 * when the screen appears. Tests set how the phone answers, tap buttons, and use Settle to run
 * until the service has an outcome. A restart must rebuild the stage before StartClient, which
 * takes the tutorial's state from it.
 */
#include "account/signin/AuthenticationViewController.h"
#include "account/signin/VeltrixKidsAuthenticationViewController.h"
#include "core/api/boot/IGameBootstrapper.h"
#include "core/api/plugin/PluginSingleton.h"
#include "engine/ports/HostSettings.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/device/accounts/SignInSdks.h"
#include "sandbox/device/web/EmbeddedWebViews.h"
#include "signals/UISignals.h"
#include "tests/account/SignInClient.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/ui/StageTest.h"
#include "ui/controls/UIButton.h"

namespace Tavro {
namespace {

using testing::HasSubstr;
using testing::NiceMock;
using testing::Not;
using testing::ReturnRef;
using Answer = Sandbox::SignInScreen::Answer;

/// The start-up routine, as far as the sign-in screen tells it anything.
class LoginFeedbackProbe final : public IGameBootstrapper {
public:
    // The flag is how the tests learn that the welcome has run its time.
    void FinishLoginFeedback() override { IsLoginFeedbackFinished = true; }

    bool IsLoginFeedbackFinished = false;
};

class SignInScreenTest : public WithStage<Sandbox::SandboxTest> {
protected:
    SignInScreenTest() { StartClient(); }

    /// The sign-in service of a new run, before the screen opens.
    void StartClient()
    {
        Container& container = GetContainer();
        InstallRPCManager(container);
        container.Bind<BuildNumber>();
        SignInClient::InstallBindings(container, nullptr); // The stage has the tutorial's state.
        for (const SignalType& type : {SignalType::Of<AuthDidSucceedSignal>(), SignalType::Of<AuthDidFailSignal>(),
                                       SignalType::Of<LoginDidSucceedSignal>(), SignalType::Of<LogoutSignal>()})
            Bus().AddSignalDeclaration(type);
        container.BindInstance<IPlayerManager>(m_player);
        container.BindInstance<IGameBootstrapper>(m_bootstrapper);
        // The mock returns a reference to the member, so the greeting reads whatever m_email holds
        // at that moment.
        ON_CALL(m_player, UserEmail).WillByDefault(ReturnRef(m_email));
        // Each run gets a new recorder, so the toasts of an earlier run are not counted again.
        m_toasts = &container.Create<SignalRecorder<ShowUIToastSignal>>()->signals;
        // The container is started before the service is made, because the service may begin
        // signing in by itself.
        StartContainer();
        m_service = SignInClient::CreateService();
        // The screen gets the very service that the tests watch through m_service.
        container.BindInstance<IAuthenticationService>(m_service);
    }

    void Open()
    {
        m_screen = Place<AuthenticationViewController>(R"({"from": "@builtin/account/signin/AuthenticationView"})");
        // The screen is placed before the signal is fired, so that it is there to receive the
        // change to the authentication state.
        Bus().Fire(GameStateDidChangeSignal{GameState::Authentication});
        RunFrames(2);
    }

    /// Runs until the sign-in under way has an outcome.
    void Settle()
    {
        // A new service also reports AuthorizationPending, so this ends in time only if a sign-in
        // has been started or the cache has one. On failure the log is printed.
        EXPECT_TRUE(RunUntil([&] { return m_service->Status() != AuthStatus::AuthorizationPending; })) << LogText();
        RunFrames(2);
    }

    bool Shows(std::string_view name) const { return Find(*m_screen, name) != nullptr; }
    /// Also while hidden.
    Ref<UIButton> Button(std::string_view name) const
    {
        // Passing true includes inactive objects, which Find would miss.
        for (const Ref<UIButton>& button : m_screen->GetComponentsInChildren<UIButton>(true)) {
            if (button->GetSceneObject().Name() == name)
                return button;
        }
        return {};
    }
    std::string Status() const { return Find(*m_screen, "Status")->GetComponent<Nerin::UITextView>()->GetText(); }
    Sandbox::GoogleSignIn& Google() { return GetDevice().Get<Sandbox::GoogleSignIn>(); }
    Sandbox::FacebookSdk& Facebook() { return GetDevice().Get<Sandbox::FacebookSdk>(); }

    /// Only for the e-mail of the greeting; the record behind it is the player manager's, tested on the server.
    NiceMock<MockPlayerManager> m_player;
    LoginFeedbackProbe m_bootstrapper;
    std::string m_email = "ada@example.test";
    std::vector<ShowUIToastSignal>* m_toasts = nullptr;
    Ref<VXAuthenticationService> m_service;
    Ref<AuthenticationViewController> m_screen;
};

TEST_F(SignInScreenTest, ACachedSignInShowsProgressWithoutATap)
{
    // The first run signs in through the service alone; its purpose is to fill the cache.
    m_service->LoginWithFacebook();
    Settle();
    ASSERT_EQ(m_service->Status(), AuthStatus::Authorized);

    RestartEngine();
    BuildStage();
    StartClient();
    Open();
    // This is read before Settle, while the cached sign-in is still pending.
    EXPECT_EQ(m_screen->CurrentState(), AuthenticationViewController::State::LoginInProgress);
    EXPECT_EQ(Status(), "Logging in...");
    EXPECT_FALSE(Shows("SignIn"));
    EXPECT_FALSE(Shows("Enlist"));
    Settle();
    EXPECT_EQ(m_service->Status(), AuthStatus::Authorized);
    EXPECT_EQ(Facebook().timesShown, 0); // This run's phone showed no sign-in.
}

TEST_F(SignInScreenTest, AFailedSignInToastsAndGivesTheButtonsBack)
{
    // The account is created in advance and denied, so the phone's sign-in succeeds and the
    // refusal comes from the server.
    GetServer().GetAccount(GetServer().EnsureAccount("google", Google().user))->Who().standing =
        Sandbox::Standing::Denied;
    Google().answer = Answer::None; // Until the test has looked at the screen.
    Open();
    ASSERT_TRUE(Shows("Enlist"));
    EXPECT_FALSE(Shows("Apple")); // Only on iPhones.
    Tap(*m_screen, "EnlistButton");
    ASSERT_TRUE(Shows("Google"));

    Tap(*m_screen, "Google");
    EXPECT_EQ(Google().timesShown, 1);
    // The provider buttons may be hidden while the sign-in runs, so this goes through Button,
    // which finds them anyway.
    EXPECT_FALSE(Button("Facebook")->IsInteractable());
    EXPECT_FALSE(Shows("SignIn"));
    EXPECT_EQ(Status(), "Logging in...");

    // The sign-in already open on the phone takes this answer, and the server's refusal then ends
    // the attempt.
    Google().answer = Answer::Accept;
    Settle();
    ASSERT_EQ(m_toasts->size(), 1u);
    EXPECT_EQ(m_toasts->front().Message, "Failed to Login: AccessDenied");
    EXPECT_EQ(m_toasts->front().Type, UIToastType::Error);
    EXPECT_FALSE(m_toasts->front().ShowDuringFTUE);
    EXPECT_FALSE(Shows("Status"));
    EXPECT_TRUE(Button("Facebook")->IsInteractable());
    // With no answer from the phone the second attempt stays pending, which shows that the button
    // really starts a new sign-in after a failure.
    Facebook().answer = Answer::None;
    Tap(*m_screen, "Facebook");
    EXPECT_TRUE(RunUntil([&] { return Facebook().timesShown == 1; }));
    EXPECT_EQ(m_service->Status(), AuthStatus::AuthorizationPending);
}

TEST_F(SignInScreenTest, TheWelcomeLastsItsTimeOnceAndKeepsTheAddressOutOfTheLog)
{
    Open();
    Tap(*m_screen, "EnlistButton");
    Tap(*m_screen, "Google");
    Settle();
    ASSERT_EQ(m_service->Status(), AuthStatus::Authorized);
    // Being authorized is not enough for the greeting, which waits for this signal.
    Bus().Fire<LoginDidSucceedSignal>(); // The player manager's, once it has the record.
    RunFrames();
    EXPECT_EQ(Status(), "Welcome\r\nada@example.test");

    // The greeting lasts about two seconds. At 1.5 + 0.4 = 1.9 seconds it is still running, and at
    // 2.1 it has finished. Had the second signal started it over, it would have run until about
    // 3.5.
    RunSeconds(1.5);
    Bus().Fire<LoginDidSucceedSignal>(); // No second greeting starts, nor does the first start over.
    RunSeconds(0.4);
    EXPECT_FALSE(m_bootstrapper.IsLoginFeedbackFinished);
    RunSeconds(0.2);
    EXPECT_TRUE(m_bootstrapper.IsLoginFeedbackFinished);
    // The address is shown on the screen but must not be written to the log.
    EXPECT_THAT(LogText(), Not(HasSubstr(m_email)));
}

TEST_F(SignInScreenTest, TheKidsPagesRegisterUnderTheClientThatSignsIn)
{
    // The setting is changed before the screen is placed and its buttons build their addresses.
    HostSettings::Set(PluginSingleton::SUPER_AWESOME_CLIENT_ID_SETTING, "other-client");
    const auto kids =
        Place<VeltrixKidsAuthenticationViewController>(R"({"from": "@builtin/account/signin/KidsLogin"})");
    RunFrames(2);
    const Sandbox::EmbeddedWebViews& webViews = GetDevice().Get<Sandbox::EmbeddedWebViews>();
    for (const std::string_view button : {"NewUser", "ForgotPassword"})
        Tap(*kids, button);
    // Pages are listed in the order of the taps, registration first and the forgotten password
    // second.
    ASSERT_EQ(webViews.loaded.size(), 2u);
    EXPECT_THAT(webViews.loaded[0], HasSubstr("/en/register?clientId=other-client&"));
    EXPECT_THAT(webViews.loaded[1], HasSubstr("/en/password/forgot?clientId=other-client"));
}

} // namespace
} // namespace Tavro
