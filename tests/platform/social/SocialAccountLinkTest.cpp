/*
 * Checks linking and unlinking of logins, the token requests behind them and the links to other
 * games, with no server. The fixture's constructor fills one ServiceLocator with the mock link
 * service, the toast manager and the signed-in stub; Helper then adds the token provider a test
 * chooses and builds the manager and the helper that the test calls. Answers come back as futures,
 * so the tests run two frames before they read them. A refusal is checked in two places: the
 * message of the future and the toast that did or did not appear.
 */
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "platform/accounts/auth/IAuthService.h"
#include "platform/social/core/AccountLinkManager.h"
#include "platform/social/core/AppInfo.h"
#include "platform/social/core/MockSocialServices.h"
#include "platform/social/core/Scheduler.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/screens/AppLinkManager.h"
#include "platform/social/screens/InputEventService.h"
#include "platform/social/screens/Modals.h"
#include "protocol/platform/SocialClientSettings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PlatformLog.h"

namespace Veltrix::Platform::CrossGameSocial {
namespace {

using namespace Internal;
using namespace Promises;
using AddStatus = Protos::AddLoginActionOutProto::Types::Status;
using RemoveStatus = Protos::RemoveLoginActionOutProto::Types::Status;

/// Signed in with one provider; nothing else of a session.
class SignedIn final : public Auth::IAuthService {
public:
    // Both id getters return this field, so the active and the cached provider cannot differ
    // within a test.
    std::string provider = "google";
    bool IsConnected() const override { return true; }
    std::string ActiveAuthProviderId() const override { return provider; }
    bool CachedCredentialsExist() const override { return true; }
    std::string CachedAuthProviderId() const override { return provider; }
    bool FirstTimeAuthCompleted() const override { return true; }
    bool IsMinor() const override { return false; }
    void RegisterAuthProviders(const std::vector<std::shared_ptr<Auth::IAuthProvider>>&) override {}
    Auth::IPromise<Auth::AuthResult> Login(const std::string&, const Auth::IAuthProviderOptions&,
                                           const Auth::AuthSessionOptions&) override
    {
        return {};
    }
    Auth::IPromise<Auth::AuthResult> LoginWithCachedCredentials() override { return {}; }
    void Logout() override {}
    void CancelPendingLogin() override {}
};

/// Every token request ends with the result given.
class ScriptedTokens final : public Auth::ITokenProviderService {
public:
    // Read at the moment of each request, so a test sets it before it calls AddLinkedLogin and may
    // change it between two calls.
    Auth::TokenProviderResult result;
    int requests = 0;
    void RegisterTokenProviders(const std::vector<std::shared_ptr<Auth::ITokenProvider>>&) override {}
    Auth::IPromise<Auth::TokenProviderResult> RequestToken(const std::string&,
                                                           const Auth::ITokenRequestOptions&) override
    {
        ++requests;
        const Auth::Promise<Auth::TokenProviderResult> promise;
        // The promise is complete before the caller receives it, so no test has to finish a token
        // request by hand.
        promise.Complete(result);
        return promise;
    }
    std::vector<std::string> RegisteredTokenProviders() const override { return {}; }
};

// GoogleTest builds a new fixture for each test, so the locator, the mock's switches and the
// toasts never carry over from one test to the next. The tests of provider types and app links do
// without Helper, and m_manager stays empty there.
class SocialAccountLinkTest : public EngineTest {
protected:
    SocialAccountLinkTest()
    {
        // Capture starts before anything is built, so TakeLog and TakeErrors can count lines from
        // any later step.
        CapturePlatformLog();
        const auto object = SceneObject::Create("Links");
        m_links = object->AddComponent<MockAccountLinkService>();
        // Set by hand, because the component is added in code and no authored content fills the
        // field.
        m_links->m_scheduler = object->AddComponent<Scheduler>();
        // The toast prefab is a bare controller with no text child: these tests ask whether a
        // toast exists, not what it says.
        m_toasts = Instantiate(Content::Parse<ErrorControllerManager>(
            R"({"Veltrix.Platform.CrossGameSocial.ErrorControllerManager": {"m_errorPrefab":
                {"Veltrix.Platform.CrossGameSocial.ErrorToastController": {}}}})"));
        // Added before the locator is handed to the toast manager's Initialize, so a lookup made
        // during that call can find it.
        m_locator.AddInstance(object->AddComponent<InputEventService>());
        m_toasts->Initialize(m_locator);
        m_locator.AddInstance(m_toasts);
        // The template argument registers the stub under the interface; deduced from the pointer,
        // the type would be SignedIn.
        m_locator.AddInstance<Auth::IAuthService>(m_auth);
        m_locator.AddInstance<IAccountLinkService>(m_links);
    }

    /// The manager over the stand-in link service, as the editor runs it without an RPC manager.
    std::unique_ptr<AccountLinkHelperService> Helper(std::shared_ptr<Auth::ITokenProviderService> tokens)
    {
        // The order matters. The token provider is in the locator before the manager is
        // initialized from it, and the manager is in the locator before the helper is built from
        // it.
        m_locator.AddInstance<Auth::ITokenProviderService>(std::move(tokens));
        m_manager = SceneObject::Create("Manager")->AddComponent<AccountLinkManager>();
        m_manager->Initialize(m_locator);
        // The one warning is expected for each manager and is counted here, so the tests need not
        // deal with it.
        EXPECT_EQ(TakeLog(LogLevel::Warning, "Missing RPC manager."), 1);
        m_locator.AddInstance<IAccountLinkManager>(m_manager);
        return std::make_unique<AccountLinkHelperService>(m_locator);
    }

    // Keeps the order of the details, so the ElementsAre checks pin the order as well as the set:
    // "google" first, then "apple".
    static std::vector<std::string> Providers(const PlayerLoginDetails& details)
    {
        std::vector<std::string> ids;
        for (const auto& login : details.ProviderLoginDetails())
            ids.push_back(login.ProviderId());
        return ids;
    }

    // Two frames have to be enough: a future still pending after them fails the expectation here
    // rather than waiting longer.
    template <class T>
    std::string FailureOf(const Future<T>& future)
    {
        RunFrames(2);
        EXPECT_TRUE(future.IsCompleted());
        return future.FailedException().Message();
    }

    ServiceLocator m_locator;
    std::shared_ptr<SignedIn> m_auth = std::make_shared<SignedIn>();
    Ref<MockAccountLinkService> m_links;
    Ref<ErrorControllerManager> m_toasts;
    Ref<AccountLinkManager> m_manager;
};

// One helper goes through a success and then three refusals, so the cached list is seen to follow
// the first and to survive the refused removal.
TEST_F(SocialAccountLinkTest, LinkingListsTheLoginsAndARefusalShowsItsToast)
{
    const auto helper = Helper(std::make_shared<MockTokenProviderService>());
    // The cache is empty until a first answer arrives; building the helper does not fetch the
    // list.
    EXPECT_FALSE(helper->CachedLoginDetails());
    auto added = helper->AddLinkedLogin("apple", Auth::AppleTokenRequestOptions());
    RunFrames(2);
    ASSERT_EQ(added.Status(), PromiseStatus::CompletedSucceeded);
    EXPECT_THAT(Providers(added.SucceededValue()), testing::ElementsAre("google", "apple"));
    EXPECT_EQ(helper->CachedLoginDetails(), added.SucceededValue());

    // The mock refuses with the status set here, and the status name ends up in the message, so
    // LOGIN_TAKEN gives "...with result: LOGIN_TAKEN".
    m_links->m_addLoginSuccess = false;
    m_links->m_addLoginStatus = AddStatus::LOGIN_TAKEN;
    EXPECT_EQ(FailureOf(helper->AddLinkedLogin("facebook", Auth::FacebookTokenRequestOptions())),
              "Failed to add login with result: LOGIN_TAKEN");
    ASSERT_TRUE(m_toasts->Toast());
    // Closed so that the toast expected after the refused removal has to be a new one and not this
    // one left over.
    m_toasts->ForceClose();

    m_links->m_removeLoginSuccess = false;
    // Even a status that gives no reason has to raise a toast.
    m_links->m_removeLoginStatus = RemoveStatus::UNSET;
    EXPECT_EQ(FailureOf(helper->RemoveLinkedLogin("apple")), "Failed to remove login with result: UNSET");
    EXPECT_TRUE(m_toasts->Toast());
    EXPECT_THAT(Providers(*helper->CachedLoginDetails()), testing::ElementsAre("google", "apple"))
        << "a failure leaves the list";

    m_links->m_getLoginsSuccess = false;
    // Clears the removal's toast; otherwise the check that a list failure shows nothing would see
    // the old one.
    m_toasts->ForceClose();
    EXPECT_EQ(FailureOf(helper->GetLinkedLogins()), "Failed to get linked logins.");
    EXPECT_FALSE(m_toasts->Toast()) << "a list failure shows nothing";

    // "google" is the provider that SignedIn reports as active, so it may not be unlinked, while
    // the added "apple" may.
    EXPECT_FALSE(helper->AllowUnlinkLogin("google"));
    EXPECT_TRUE(helper->AllowUnlinkLogin("apple"));
}

// Two ways for the token step to end without a token: a cancel counts as success with an empty
// list, an error fails the future.
TEST_F(SocialAccountLinkTest, ACancelledSignInSendsNothingAndAFailedOneNamesItsError)
{
    const auto tokens = std::make_shared<ScriptedTokens>();
    const auto helper = Helper(tokens);
    tokens->result = {.WasCanceled = true};
    auto cancelled = helper->AddLinkedLogin("apple", Auth::AppleTokenRequestOptions());
    RunFrames(2);
    ASSERT_EQ(cancelled.Status(), PromiseStatus::CompletedSucceeded);
    EXPECT_TRUE(Providers(cancelled.SucceededValue()).empty());
    // The mock still knows just the login it started with, so the cancelled request never reached
    // the link service.
    EXPECT_THAT(m_links->m_registeredProviders, testing::ElementsAre("google")) << "nothing sent";

    // With no cancel flag, the provider's own text is appended to the message the future fails
    // with.
    tokens->result = {.ErrorMsg = "no such provider"};
    EXPECT_EQ(FailureOf(helper->AddLinkedLogin("apple", Auth::AppleTokenRequestOptions())),
              "Get Token failed with error: no such provider");
    // A token error is reported through the future alone; the toasts checked in the linking test
    // come from refusals by the link service.
    EXPECT_FALSE(m_toasts->Toast());
}

// The options come back through a base pointer, so dynamic_cast is what proves the concrete type.
// NONE gives a null pointer and one error line, not an exception.
TEST_F(SocialAccountLinkTest, ProviderTypesGiveTheirRequestsAndAnUnknownOneAnErrorLine)
{
    EXPECT_TRUE(dynamic_cast<Auth::GoogleTokenRequestOptions*>(
        ProviderInfoHelper::GetProviderTokenRequestOptions(ProviderType::GOOGLE).get()));
    EXPECT_TRUE(dynamic_cast<Auth::AppleTokenRequestOptions*>(
        ProviderInfoHelper::GetProviderTokenRequestOptions(ProviderType::APPLE).get()));
    EXPECT_FALSE(ProviderInfoHelper::GetProviderTokenRequestOptions(ProviderType::NONE));
    EXPECT_EQ(TakeErrors("Supply Token Request Option for provider type: NONE"), 1);
    EXPECT_THAT(MockTokenProviderService().RegisteredTokenProviders(),
                testing::ElementsAre("facebook", "google", "apple"));
}

// A game can be linked when it has the data that the current link type needs and is not the
// calling game.
TEST_F(SocialAccountLinkTest, AppLinksFollowTheLinkTypeAndNeverTheCallingGame)
{
    using Type = AppLinkType;
    const auto apps = std::make_shared<AppInfoList>();
    // "own" has both kinds of link, so its refusals below come from being the calling game.
    // "store" lacks a web link and "web" lacks a store id, so each fails for one link type.
    apps->InfoList = {{.AppKey = "own", .GameIdAndroid = "com.own", .WebInfoLink = "https://own.test"},
                      {.AppKey = "store", .GameIdAndroid = "com.store"},
                      {.AppKey = "web", .WebInfoLink = "https://web.test"}};
    m_locator.AddInstance(apps);
    const auto links = SceneObject::Create("Profile")->AddComponent<AppLinkManager>();
    // The last argument names the calling game, whose links are refused whatever the type.
    links->Initialize(m_locator, nullptr, "own");
    EXPECT_FALSE(links->AppLinkEnabled("store")) << "no link until the settings choose one";
    // The store prompt is the default even while no link type is chosen and the links are still
    // off.
    EXPECT_STREQ(links->TapPrompt(), "veltrix_game_app_store_prompt");

    // Each row sets the type again on the same component, so an answer must not stick from the row
    // before: "store" is enabled under APP_STORE_LINK and disabled under WEB_LINK.
    const struct {
        Type type;
        const char* app;
        bool enabled;
    } ROWS[] = {{Type::APP_STORE_LINK, "store", true}, {Type::APP_STORE_LINK, "web", false},
                {Type::APP_STORE_LINK, "own", false},  {Type::WEB_LINK, "web", true},
                {Type::WEB_LINK, "store", false},      {Type::WEB_LINK, "own", false},
                {Type::WEB_LINK, "unknown", false}};
    for (const auto& row : ROWS) {
        links->SetAppLinkType(row.type);
        EXPECT_EQ(links->AppLinkEnabled(row.app), row.enabled) << row.app << " " << EnumName(row.type);
    }
    // The last row left the type at WEB_LINK, which this prompt depends on.
    EXPECT_STREQ(links->TapPrompt(), "veltrix_game_web_link_prompt");
    links->OnClickAppLink("unknown"); // Not linkable: nothing happens.
}

} // namespace
} // namespace Veltrix::Platform::CrossGameSocial
