/*
 * Drives the auth service through logins, cached logins, cancellations and logouts with four
 * sign-in sources, against the sandbox's sign-in screens, kids endpoints and server. Login returns
 * a promise, and Await runs the engine until it is settled. Restart builds a new engine and
 * registers the sources again while the server keeps its accounts, so a later cached login depends
 * on what the credential cache stored. Further tests use the token providers and the age gate
 * directly, without the auth service.
 */
#include "core/api/plugin/AuthSingleton.h"
#include "engine/ports/Folders.h"
#include "engine/ports/HostSettings.h"
#include "engine/ports/Preferences.h"
#include "engine/runtime/Time.h"
#include "platform/accounts/auth/AuthService.h"
#include "platform/accounts/auth/AuthSettings.h"
#include "platform/accounts/auth/CredentialCache.h"
#include "platform/accounts/auth/VeltrixAuthPlugin.h"
#include "platform/accounts/kids/AgeGate.h"
#include "platform/accounts/kids/SuperAwesomeAuthProvider.h"
#include "platform/accounts/signin/AppleAuthProvider.h"
#include "platform/accounts/signin/FacebookAuthProvider.h"
#include "platform/accounts/signin/GoogleAuthProvider.h"
#include "platform/accounts/tokens/TokenProviderService.h"
#include "platform/accounts/tokens/TokenProviders.h"
#include "platform/plugin/IDeviceManager.h"
#include "protocol/auth/Token.h"
#include "sandbox/device/accounts/SignInSdks.h"
#include "sandbox/device/accounts/Tokens.h"
#include "sandbox/server/features/platform/KidsAccount.h"
#include "tests/support/SandboxTest.h"

namespace Sandbox {
namespace {

using namespace Veltrix::Platform::Auth;
using namespace testing;
using Answer = SignInScreen::Answer;
using Reason = SuperAwesomeFailureReason;
using Veltrix::Platform::Protos::PingRequestProto;
using Veltrix::Platform::Protos::PlatformClientAction;

class SignInTest : public SandboxTest {
protected:
    SignInTest() { Start(); }

    // The service must be initialised before Auth can be used. The settings and m_hasApplePage are
    // read here, so a change to them reaches the sources with the next Restart.
    void Start()
    {
        using namespace Tavro::PluginSingleton;
        Tavro::AuthSingleton::Initialize(GetServer().Url(), GetPlugin()->AuthManager());
        Auth().RegisterAuthProviders({
            std::make_shared<GoogleAuthProvider>(HostSettings::Get(GOOGLE_CLIENT_ID_SETTING)),
            std::make_shared<FacebookAuthProvider>(),
            std::make_shared<AppleAuthProvider>(
                "web.id", m_hasApplePage ? GetAppleTokenFromWeb(&Apple(), &AppleSignInPage::Open) : nullptr),
            std::make_shared<SuperAwesomeAuthProvider>(HostSettings::Get(SUPER_AWESOME_CLIENT_ID_SETTING),
                                                       HostSettings::Get(SUPER_AWESOME_CLIENT_SECRET_SETTING)),
        });
    }

    // Moves the engine's clock and the server's by the same time, so both agree on whether a token
    // has expired. This happens before Start, so the new service never sees the earlier time.
    void Restart(Duration away = {})
    {
        RestartEngine();
        Time::SetUtcNow(Time::UtcNow() + away);
        GetServer().AdvanceClock(away);
        Start();
    }

    // Looked up on each call, because a restart replaces the service.
    static AuthService& Auth() { return *Tavro::AuthSingleton::Get().As<AuthService>(); }
    GoogleSignIn& Google() { return GetDevice().Get<GoogleSignIn>(); }
    FacebookSdk& Facebook() { return GetDevice().Get<FacebookSdk>(); }
    AppleSignInPage& Apple() { return GetDevice().Get<AppleSignInPage>(); }
    // Read after a restart, this tells how many screens the new run needed.
    int ScreensShown() { return Google().timesShown + Facebook().timesShown + Apple().timesShown; }
    // Counts over the whole test, restarts included, so the checks compare it with an earlier
    // value or a running sum.
    size_t KidsRequests() { return GetServer().RequestedPaths("/kids").size(); }

    // The kids' options go to whichever source is named; the other sources sign in with them just
    // as well.
    static IPromise<AuthResult> Login(const std::string& id, const std::string& password = KidsAccount::PASSWORD)
    {
        return Auth().Login(id, SuperAwesomeAuthProviderOptions(KidsAccount::USERNAME, password, {"Location"}), {});
    }

    // The limit is raised to 90 because some logins have to sit out a request's time-out first.
    template <class T>
    T Await(const IPromise<T>& promise)
    {
        const Task<T> task = promise.ToTask();
        EXPECT_TRUE(RunUntil([&] { return !task.IsRunning(); }, 90)) << LogText();
        return task.Result();
    }

    AuthEvent StatusOf(const IPromise<AuthResult>& login) { return Await(login).AuthStatus; }

    // Takes effect in Start, so a test that clears it must restart afterwards.
    bool m_hasApplePage = true;
};

// Runs its test once for each provider id, which also becomes the name of the test case.
class EachSourceTest : public SignInTest, public WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(Accounts, EachSourceTest, Values("google", "facebook", "apple", "super_awesome"),
                         [](const auto& info) { return info.param; });

TEST_P(EachSourceTest, SignsInComesBackFromTheCacheAndSignsOut)
{
    const bool isKid = GetParam() == "super_awesome";
    EXPECT_FALSE(Auth().FirstTimeAuthCompleted());
    ASSERT_EQ(StatusOf(Login(GetParam())), AuthEvent::Authorized) << LogText();
    EXPECT_EQ(Auth().ActiveAuthProviderId(), GetParam());
    // Metrics are switched off for the kids account and stay on for the other sources.
    EXPECT_EQ(PrefsHelper::GetBool(CredentialCache::METRICS_DISABLED), isKid);

    Restart();
    // Taken before the cached login, so that the requests this login adds can be told apart from
    // those of the first one.
    const size_t kidsRequests = KidsRequests();
    EXPECT_TRUE(Auth().FirstTimeAuthCompleted());
    ASSERT_EQ(StatusOf(Auth().LoginWithCachedCredentials()), AuthEvent::Authorized) << LogText();
    // The token is still valid, so the cache alone must do: no screen and no request to the kids
    // endpoints.
    EXPECT_EQ(ScreensShown(), 0);
    EXPECT_EQ(KidsRequests(), kidsRequests);
    EXPECT_EQ(Auth().IsMinor(), isKid);
    // A real request shows that the server accepts the session, which the status alone would not
    // prove.
    Ask<PlatformClientAction::PING>(PingRequestProto());

    // The token has expired, and only Apple needs the player for a new one.
    Restart(Duration::FromHours(2));
    ASSERT_EQ(StatusOf(Auth().LoginWithCachedCredentials()), AuthEvent::Authorized) << LogText();
    EXPECT_EQ(ScreensShown(), GetParam() == "apple" ? 1 : 0);
    // The flag adds 1 for the kids account, whose new token costs exactly one request, and 0 for
    // the others.
    EXPECT_EQ(KidsRequests(), kidsRequests + isKid);
    // Three logins by the same player must have ended in the same account.
    EXPECT_THAT(GetServer().AccountIds(), SizeIs(1));

    // The preferences file is read as plain text. Not even the provider's id may be legible in it,
    // and the secrets may appear neither there nor in the log.
    const std::string stored = Files::ReadText(Folders::Persistent() / Preferences::FILE_NAME);
    EXPECT_THAT(stored, Not(HasSubstr(GetParam())));
    for (const std::string& secret : {Tokens::HEADER, std::string(KidsAccount::PASSWORD), std::string("TESTSECRET")})
        EXPECT_THAT(stored + LogText(), Not(HasSubstr(secret)));

    Auth().Logout();
    EXPECT_FALSE(Auth().IsConnected());
    // Logging out of the service also ends the sessions that the Google and Facebook libraries
    // hold themselves.
    EXPECT_FALSE(Google().IsSignedIn() || Facebook().IsLoggedIn());
    Restart();
    // Asked after a restart, so the cache must have been cleared in storage and not just in
    // memory.
    EXPECT_FALSE(Auth().CachedCredentialsExist());
    EXPECT_EQ(CredentialCache::Read(CredentialCache::APPLE_TOKEN), "");
    EXPECT_EQ(CredentialCache::Read(CredentialCache::KIDS_CREDENTIALS), "");
}

TEST_F(SignInTest, AScreenThatIsCancelledOrFailsEndsTheLogin)
{
    // The columns are source, screen, answer, expected WasCanceled and log line. Cancelling at
    // Apple does not count as cancelled: the page just comes back without a token, which is
    // reported as a failure.
    const std::tuple<const char*, SignInScreen&, Answer, bool, const char*> cases[] = {
        {"google", Google(), Answer::Cancel, true, "Google login failed: Canceled"},
        {"google", Google(), Answer::Fail, false, "Google login failed: Unknown"},
        {"facebook", Facebook(), Answer::Cancel, true, "Initial Facebook login failed: fb_auth_user_canceled"},
        {"facebook", Facebook(), Answer::Fail, false, "Initial Facebook login failed: fb_auth_failed"},
        {"apple", Apple(), Answer::Cancel, false, "Apple login failed: No id token returned"},
        {"apple", Apple(), Answer::Fail, false, "Apple login failed: The page did not load"},
    };
    for (const auto& [id, screen, answer, wasCanceled, line] : cases) {
        // The tuple holds a reference to the screen, so this sets the answer on the device itself.
        screen.answer = answer;
        const AuthResult result = Await(Login(id));
        EXPECT_EQ(result.AuthStatus, AuthEvent::Unauthorized) << line;
        EXPECT_EQ(result.WasCanceled, wasCanceled) << line;
        EXPECT_EQ(TakeLog(LogLevel::Info, line), 1) << line;
    }
    // The client id occurs twice, as a parameter and as the last part of the redirect path.
    EXPECT_EQ(Apple().lastAddress,
              "https://apple.example.test/authorize?client_id=web.id&redirect_uri=https://redirect.example.test/apple/"
              "android/web.id&response_type=code+id_token&scope=email&response_mode=form_post");

    // Start now passes no page to the Apple source, and a login without one must end as
    // unauthorized instead of hanging.
    m_hasApplePage = false;
    Restart();
    EXPECT_EQ(StatusOf(Login("apple")), AuthEvent::Unauthorized);
}

TEST_F(SignInTest, ACacheThatIsNoUseEndsTheLoginAndNeverThrows)
{
    ASSERT_EQ(StatusOf(Login("super_awesome")), AuthEvent::Authorized);
    // Just the credentials are spoilt. The provider's id stays readable, so the cached login still
    // reaches the kids source and fails there.
    Preferences::SetString(CredentialCache::KIDS_CREDENTIALS, "not Base64!");
    Restart();
    EXPECT_EQ(StatusOf(Auth().LoginWithCachedCredentials()), AuthEvent::Unauthorized);
    EXPECT_EQ(TakeLog(LogLevel::Info, "SuperAwesome auth error: Null credentials."), 1);

    // With another key the stored entries can no longer be read, which counts as having no cached
    // credentials.
    HostSettings::Set(AuthSettings::CACHE_KEY, std::string(64, '7'));
    EXPECT_FALSE(Auth().CachedCredentialsExist());
    std::vector<std::string> heard;
    // Both handlers are expected to run, the error first and the result after it, so that a caller
    // using either one learns of the end.
    Auth()
        .LoginWithCachedCredentials()
        .Error(Unowned([&](const std::string& text) { heard.push_back(text); }))
        .Then(Unowned([&](const AuthResult& result) { heard.push_back(EnumName(result.AuthStatus)); }));
    EXPECT_THAT(heard, ElementsAre("IAuthProvider not found: ", "Unauthorized"));

    // Without the key setting a login still succeeds, and one error in the log names the setting.
    HostSettings::Remove(AuthSettings::CACHE_KEY);
    EXPECT_EQ(StatusOf(Login("google")), AuthEvent::Authorized);
    EXPECT_EQ(TakeErrors("auth.cache.key"), 1);
}

TEST_F(SignInTest, ALoginBegunByTheHandlerOfAnotherSurvives)
{
    // Only the provider's id is cached and nobody is signed in at Facebook, so the cached login
    // ends with UserNotFound.
    CredentialCache::Write(CredentialCache::PROVIDER_ID, "facebook");
    IPromise<AuthResult> second;
    // The handler runs while the service is finishing the first login, and it cancels and starts
    // again from there. The service must not throw away the new login when it completes the old
    // one.
    const auto first = Auth().LoginWithCachedCredentials().Then(Unowned([&](const AuthResult&) {
        Auth().CancelPendingLogin();
        second = Login("facebook");
    }));
    EXPECT_EQ(StatusOf(first), AuthEvent::UserNotFound);
    // At this point the second login has not reached the server yet, so no account exists.
    EXPECT_THAT(GetServer().AccountIds(), IsEmpty());
    EXPECT_EQ(StatusOf(second), AuthEvent::Authorized);
}

TEST_F(SignInTest, ALaterLoginTakesOverThePendingOne)
{
    // The Google screen opens and gives no answer, which keeps the first login pending.
    Google().answer = Answer::None;
    const auto first = Login("google");
    // The second call returns the promise of the first, so whoever waits on the first login
    // receives the outcome of the Apple one.
    EXPECT_EQ(Login("apple"), first);
    EXPECT_EQ(StatusOf(first), AuthEvent::Authorized);
    // The abandoned Google screen answers late. That must not end the session which Apple has
    // opened meanwhile.
    Google().answer = Answer::Cancel;
    RunSeconds(1);
    EXPECT_TRUE(Auth().IsConnected());

    // The second session starts before the end of the first has been announced.
    const auto cached = Auth().LoginWithCachedCredentials();
    EXPECT_EQ(StatusOf(Auth().LoginWithCachedCredentials()), AuthEvent::Authorized);
    EXPECT_EQ(StatusOf(cached), AuthEvent::Authorized);

    // The cancelled login settles as cancelled, and the second of running time gives a late
    // success the chance to show up as a connection.
    const auto cancelled = Auth().LoginWithCachedCredentials();
    Auth().CancelPendingLogin();
    EXPECT_TRUE(Await(cancelled).WasCanceled);
    RunSeconds(1);
    EXPECT_FALSE(Auth().IsConnected());
}

TEST_F(SignInTest, TheServerMayRefuseRevokeOrBeDead)
{
    GetServer().SetListening(false);
    EXPECT_EQ(StatusOf(Login("google")), AuthEvent::Unauthorized);
    GetServer().SetListening(true);
    // The result is ignored because the number of connection errors is not fixed; the call just
    // takes them out of the log.
    TakeErrors("[plugin");

    // Both events write into one list, which checks their order: the connection is reported as
    // lost before the reason is given.
    std::vector<std::string> heard;
    Auth().OnConnected += Unowned([&](bool isConnected) { heard.push_back(fmt::to_string(isConnected)); });
    Auth().OnAuthorizationRevoked +=
        Unowned([&](const AuthResult& result) { heard.push_back(EnumName(result.AuthStatus)); });
    ASSERT_EQ(StatusOf(Login("google")), AuthEvent::Authorized);
    // The account is suspended while it is connected, so the server has to end a running session
    // and not merely refuse the next login.
    GetServer().GetAccount(GetServer().AccountIds().at(0))->Who().standing = Standing::Suspended;
    RunSeconds(1);
    EXPECT_THAT(heard, ElementsAre("true", "false", "AccessSuspended"));

    Restart();
    EXPECT_EQ(StatusOf(Auth().LoginWithCachedCredentials()), AuthEvent::AccessSuspended);
    // A refused cached login signs out of Google too.
    EXPECT_FALSE(Google().IsSignedIn());
}

TEST_F(SignInTest, AKidsAccountIsActivatedOrAuthorisedAsNeeded)
{
    const std::string token = "/kids/oauth/token";
    const std::string authorise = "/kids/oauth/authorise";
    ASSERT_EQ(StatusOf(Login("super_awesome")), AuthEvent::Authorized);
    // The full course for an account that is not yet active: five requests, one of which activates
    // the app under the user's id.
    EXPECT_THAT(GetServer().RequestedPaths("/kids"),
                ElementsAre(token, token, authorise, "/kids/v1/users/4711/apps", token));
    EXPECT_FALSE(Auth().IsActiveAuthProviderDeprecated());

    GetServer().Shared()->Get<KidsAccount>() = {.isActive = true};
    ASSERT_EQ(StatusOf(Login("super_awesome")), AuthEvent::Authorized);
    // Counts add up over the test. An account that is already active needs one request less, so 4
    // follow the first 5.
    EXPECT_EQ(KidsRequests(), 5 + 4);

    // An account that is not a minor's is done after a single request, and the service then
    // reports the source as deprecated.
    GetServer().Shared()->Get<KidsAccount>() = {.isMinor = false, .permissions = {}};
    ASSERT_EQ(StatusOf(Login("super_awesome")), AuthEvent::Authorized);
    EXPECT_EQ(KidsRequests(), 5 + 4 + 1);
    EXPECT_TRUE(Auth().IsActiveAuthProviderDeprecated());
}

TEST_F(SignInTest, AKidsLoginTellsWhyItFailed)
{
    // The defaults describe a login without trouble: the right password and a fault on the kids
    // endpoints that delays by nothing. A row changes just what it is about.
    struct Case {
        const char* line;
        Reason reason;
        KidsAccount account;
        std::string password = KidsAccount::PASSWORD;
        std::string path = "/kids";
        Fault fault = Fault::Delay(0);
    };
    // An empty password counts as no credentials, a wrong one is turned down with 400. Login asks
    // for Location, so an account that grants Chat and Name falls short. A delay of 11 is longer
    // than a request may take. The last row aims its fault at "/kids/v1" alone, so the token
    // requests succeed and the activation is what fails.
    const Case cases[] = {
        {.line = "error: Null credentials.", .reason = Reason::Unknown, .password = ""},
        {.line = "response code: 400", .reason = Reason::InvalidUsernamePassword, .password = "wrong"},
        {"Parent has not verified", Reason::InvalidPermissions, {.isParentVerified = false}},
        {"Required: Location, Granted: Chat,Name", Reason::InvalidPermissions, {.permissions = {"Chat", "Name"}}},
        {.line = "response code: 503", .reason = Reason::ServerUnreachable, .fault = Fault::Refuse()},
        {.line = "error: Request timed out.", .reason = Reason::ServerUnreachable, .fault = Fault::Delay(11)},
        {.line = "error: Request Error: ", .reason = Reason::Unknown, .fault = Fault::Drop()},
        {.line = "error: Empty access token.", .reason = Reason::Unknown, .fault = Fault::Garble()},
        {.line = "Failed to activate", .reason = Reason::Unknown, .path = "/kids/v1", .fault = Fault::Refuse()},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.line);
        GetServer().Shared()->Get<KidsAccount>() = each.account;
        // Faults stay in place until cleared, so the one from the previous row must go before the
        // next is injected.
        GetServer().ClearFaults();
        GetServer().Inject(each.path, each.fault);

        const AuthResult result = Await(Login("super_awesome", each.password));
        // The cast gives null when the result carries no kids response, and the check below then
        // takes the reason as Unknown.
        const auto* response = dynamic_cast<const SuperAwesomeAuthProviderResponse*>(result.AuthProviderResponse.get());
        EXPECT_EQ(result.AuthStatus, AuthEvent::Unauthorized);
        EXPECT_EQ(response ? response->OtherFailureReason : Reason::Unknown, each.reason);
        // At least once, because a line may be logged more than once during a login.
        EXPECT_GE(TakeLog(LogLevel::Info, each.line), 1) << LogText();
        // A failed login must leave no credentials behind for a later cached login.
        EXPECT_EQ(Preferences::GetString(CredentialCache::KIDS_CREDENTIALS), "");
    }
}

TEST_F(SignInTest, DevelopmentModeSignsInFromTheCredentialsFile)
{
    // In the editor there is no sign-in screen to fall back on, so the login fails until a
    // credentials file is named.
    GetDevice().System().isEditor = true;
    EXPECT_EQ(StatusOf(Login("google")), AuthEvent::Unauthorized);

    Files::WriteText(Folder() / "rc", R"({"client_id":"a","client_secret":"b","refresh_token":"dev"})");
    VeltrixAuthPlugin::Initialize({.DesktopRcPath = Folder() / "rc"});
    ASSERT_EQ(StatusOf(Login("google")), AuthEvent::Authorized);
    // The refresh token from the file decides who is signed in: "dev" turns up as the account's
    // subject.
    EXPECT_EQ(GetServer().GetAccount(GetServer().AccountIds().at(0))->Who().subject, "dev");
    EXPECT_EQ(ScreensShown(), 0);
}

TEST_F(SignInTest, ABorrowedTokenSignsOutOnCleanUp)
{
    TokenProviderService tokens;
    // Facebook is registered twice and must be listed once.
    tokens.RegisterTokenProviders({std::make_shared<GoogleTokenProvider>("id"),
                                   std::make_shared<FacebookTokenProvider>(),
                                   std::make_shared<FacebookTokenProvider>()});
    EXPECT_THAT(tokens.RegisteredTokenProviders(), ElementsAre("google", "facebook"));

    TokenProviderResult result = Await(tokens.RequestToken("google", GoogleTokenRequestOptions()));
    ASSERT_TRUE(result.Success);
    EXPECT_THAT(result.Token->As<Token::GoogleToken>().IdToken, StartsWith(Tokens::HEADER));
    EXPECT_TRUE(Google().IsSignedIn());
    // The token belongs to the caller until CleanupToken is called, which also ends the Google
    // session opened for it.
    result.CleanupToken();
    EXPECT_FALSE(Google().IsSignedIn());

    Facebook().answer = Answer::Cancel;
    result = Await(tokens.RequestToken("facebook", FacebookTokenRequestOptions()));
    EXPECT_TRUE(result.WasCanceled);
    EXPECT_EQ(result.ErrorMsg, "Facebook token request failed.");
    // Apple was not registered above. An unknown id gives a result with an error text instead of
    // an exception.
    EXPECT_EQ(Await(tokens.RequestToken("apple", AppleTokenRequestOptions())).ErrorMsg,
              "ITokenProvider not found: apple");
}

TEST_F(SignInTest, TheAgeGateOpensOnTheThirteenthBirthdayExceptInKorea)
{
    // At 23:00 UTC on 14 June 2023 a player born on 15 June 2010 is still twelve. Two hours ahead
    // it is 01:00 on the 15th, the thirteenth birthday, so the player's local date counts and not
    // UTC. The same gate gives both answers, so the offset is read when it is asked.
    Time::SetUtcNow(DateTime(2023, 6, 14, 23));
    const AgeGate gate(GetPlugin()->DeviceManager(), 10000);
    EXPECT_FALSE(gate.AgeGatePassed(DateTime(2010, 6, 15)));
    Time::SetUtcOffset(Duration::FromHours(2));
    EXPECT_TRUE(gate.AgeGatePassed(DateTime(2010, 6, 15)));

    RestartEngine();
    GetDevice().System().country = "KR";
    // A birth date in 2090 could not pass by age, so it shows that the date plays no part in
    // Korea.
    EXPECT_TRUE(AgeGate(GetPlugin()->DeviceManager(), 10000).AgeGatePassed(DateTime(2090, 1, 1)));
}

} // namespace
} // namespace Sandbox
