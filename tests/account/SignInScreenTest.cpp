#include "account/signin/AuthenticationViewController.h"
#include "account/signin/IAuthenticationService.h"
#include "core/startup/GameBootstrapper.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "signals/UISignals.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/SignalTest.h"
#include "tests/ui/StageTest.h"
#include "ui/controls/UIButton.h"

namespace Tavro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::NiceMock;
using testing::Not;
using testing::ReturnRef;

/// Remembers which source the screen asked for.
class FakeAuthentication final : public IAuthenticationService {
public:
    AuthStatus Status() const override { return status; }
    bool HasCachedCredentials() const override { return !cachedProvider.empty(); }
    bool FirstTimeAuthCompleted() const override { return !cachedProvider.empty(); }
    std::string CachedAuthProviderId() const override { return cachedProvider; }
    void LoginWithGoogle() override { asked.emplace_back("google"); }
    void LoginWithApple() override { asked.emplace_back("apple"); }
    void LoginWithFacebook() override { asked.emplace_back("facebook"); }
    void LoginWithSuperAwesome(const std::string&, const std::string&, const std::vector<std::string>&) override
    {
        asked.emplace_back("super_awesome");
    }
    void Logout() override {}

    AuthStatus status = AuthStatus::AuthorizationPending;
    std::string cachedProvider;
    std::vector<std::string> asked;
};

class SignInScreenTest : public StageTest {
protected:
    SignInScreenTest()
    {
        for (const SignalType& type : {SignalType::Of<AuthDidSucceedSignal>(), SignalType::Of<AuthDidFailSignal>(),
                                       SignalType::Of<LoginDidSucceedSignal>()})
            Bus().AddSignalDeclaration(type);
        GetContainer().BindInstance<IAuthenticationService>(m_auth);
        GetContainer().BindInstance<IPlayerManager>(m_player);
        GetContainer().BindInstance(Ref(&m_bootstrapper));
        ON_CALL(m_player, UserEmail).WillByDefault(ReturnRef(m_email));
        m_toasts = &GetContainer().Create<SignalRecorder<ShowUIToastSignal>>()->signals;
    }

    void Open()
    {
        m_screen = Place<AuthenticationViewController>(R"({"from": "@builtin/signin/AuthenticationView"})");
        Bus().Fire(GameStateDidChangeSignal{GameState::Authentication});
        RunFrames(2);
    }

    bool Shows(std::string_view name) const { return Find(*m_screen, name) != nullptr; }
    /// Also while hidden.
    Ref<UIButton> Button(std::string_view name) const
    {
        for (const Ref<UIButton>& button : m_screen->GetComponentsInChildren<UIButton>(true)) {
            if (button->GetSceneObject().Name() == name)
                return button;
        }
        return {};
    }
    std::string Status() const { return Find(*m_screen, "Status")->GetComponent<Nerin::UITextView>()->GetText(); }

    FakeAuthentication m_auth;
    NiceMock<MockPlayerManager> m_player;
    GameBootstrapper m_bootstrapper;
    std::string m_email = "ada@example.test";
    std::vector<ShowUIToastSignal>* m_toasts = nullptr;
    Ref<AuthenticationViewController> m_screen;
};

TEST_F(SignInScreenTest, ACachedSignInShowsProgressWithoutATap)
{
    m_auth.cachedProvider = "facebook";
    Open();
    EXPECT_EQ(m_screen->CurrentState(), AuthenticationViewController::State::LoginInProgress);
    EXPECT_EQ(Status(), "Logging in...");
    EXPECT_FALSE(Shows("SignIn"));
    EXPECT_FALSE(Shows("Enlist"));
    EXPECT_TRUE(m_auth.asked.empty());
}

TEST_F(SignInScreenTest, AFailedSignInToastsAndGivesTheButtonsBack)
{
    m_auth.status = AuthStatus::Undefined;
    Open();
    ASSERT_TRUE(Shows("Enlist"));
    EXPECT_FALSE(Shows("Apple")); // Only on iPhones.
    Tap(*m_screen, "EnlistButton");
    ASSERT_TRUE(Shows("Google"));

    Tap(*m_screen, "Google");
    EXPECT_THAT(m_auth.asked, ElementsAre("google"));
    EXPECT_FALSE(Button("Facebook")->IsInteractable());
    EXPECT_FALSE(Shows("SignIn"));
    EXPECT_EQ(Status(), "Logging in...");

    Bus().Fire(AuthDidFailSignal{AuthStatus::AccessDenied});
    RunFrames();
    ASSERT_EQ(m_toasts->size(), 1u);
    EXPECT_EQ(m_toasts->front().Message, "Failed to Login: AccessDenied");
    EXPECT_EQ(m_toasts->front().Type, UIToastType::Error);
    EXPECT_FALSE(m_toasts->front().ShowDuringFTUE);
    EXPECT_FALSE(Shows("Status"));
    EXPECT_TRUE(Button("Facebook")->IsInteractable());
    Tap(*m_screen, "Facebook");
    EXPECT_THAT(m_auth.asked, ElementsAre("google", "facebook"));
}

TEST_F(SignInScreenTest, TheWelcomeLastsItsTimeOnceAndKeepsTheAddressOutOfTheLog)
{
    m_auth.cachedProvider = "google";
    Open();
    Bus().Fire<AuthDidSucceedSignal>();
    Bus().Fire<LoginDidSucceedSignal>();
    RunFrames();
    EXPECT_EQ(Status(), "Welcome\r\nada@example.test");

    RunSeconds(1.5);
    Bus().Fire<LoginDidSucceedSignal>(); // No second greeting starts, nor does the first start over.
    RunSeconds(0.4);
    EXPECT_FALSE(m_bootstrapper.IsLoginFeedbackFinished);
    RunSeconds(0.2);
    EXPECT_TRUE(m_bootstrapper.IsLoginFeedbackFinished);
    EXPECT_THAT(LogText(), Not(HasSubstr(m_email)));
}

} // namespace
} // namespace Tavro
