/*
 * Exercises the authentication service without a screen, against the sandbox's phone and server.
 * Each test starts a login, runs until the status leaves AuthorizationPending, then compares the
 * status with the success and failure signals recorded in that run. The service is made on first
 * use through Service(), after the container has started and the recorders are listening. A
 * restart within a test must install the signal bus again before StartClient, which declares
 * signals on it.
 */
#include "sandbox/device/accounts/SignInSdks.h"
#include "sandbox/server/features/platform/KidsAccount.h"
#include "tests/account/SignInClient.h"

namespace Tavro {
namespace {

using Answer = Sandbox::SignInScreen::Answer;

class SignInServiceTest : public RPCTest {
protected:
    SignInServiceTest() { StartClient(); }

    /// The container that the sign-in needs, in a new run of the engine.
    void StartClient()
    {
        // Dropping the old service makes the next call of Service() create one in the new run.
        m_service = nullptr;
        InstallRPC();
        GetContainer().Bind<BuildNumber>();
        // There is no stage here to supply the tutorial's state, so the fixture passes its own,
        // which lives as long as the test.
        SignInClient::InstallBindings(GetContainer(), &m_tutorial);
        // The recorders are new in each run, so counts start from zero after a restart.
        m_successes = &Record<AuthDidSucceedSignal>();
        m_failures = &Record<AuthDidFailSignal>();
        Declare<LogoutSignal>();
        StartContainer();
    }

    VXAuthenticationService& Service()
    {
        if (!m_service)
            m_service = SignInClient::CreateService();
        return *m_service;
    }

    /// Runs until the sign-in under way has an outcome.
    void Settle()
    {
        // The condition goes through Service(), so settling also creates the service if nothing
        // has used it yet.
        EXPECT_TRUE(RunUntil([&] { return Service().Status() != AuthStatus::AuthorizationPending; }, 600)) << LogText();
        RunFrames(2);
    }

    Sandbox::GoogleSignIn& Google() { return GetDevice().Get<Sandbox::GoogleSignIn>(); }

    FixedFTUEState m_tutorial;
    std::vector<AuthDidSucceedSignal>* m_successes = nullptr;
    std::vector<AuthDidFailSignal>* m_failures = nullptr;
    Ref<VXAuthenticationService> m_service;
};

TEST_F(SignInServiceTest, ASourceSignsInAndTheNextStartUsesTheCache)
{
    // Pending is also the status before any login, so it does not by itself mean that a sign-in is
    // under way.
    EXPECT_EQ(Service().Status(), AuthStatus::AuthorizationPending);
    EXPECT_FALSE(Service().FirstTimeAuthCompleted());
    Service().LoginWithGoogle();
    Settle();
    EXPECT_EQ(Service().Status(), AuthStatus::Authorized);
    EXPECT_EQ(m_successes->size(), 1u);
    EXPECT_TRUE(m_failures->empty());
    EXPECT_TRUE(Service().FirstTimeAuthCompleted());
    EXPECT_EQ(Service().CachedAuthProviderId(), "google");

    // A new run signs in from the cache by itself.
    RestartEngine();
    GetContainer().Install<SignalBusInstaller>();
    StartClient();
    // This first call in the new run creates the service, which starts signing in from the cache.
    EXPECT_TRUE(Service().HasCachedCredentials());
    Settle();
    EXPECT_EQ(Service().Status(), AuthStatus::Authorized);
    EXPECT_EQ(m_successes->size(), 1u);
    // The phone showed no sign-in in this run, so the success came from the cache alone.
    EXPECT_EQ(Google().timesShown, 0);
}

TEST_F(SignInServiceTest, ACachedUserTheServerNoLongerKnows)
{
    // The cached sign-in may not create an account. Google, Apple and Facebook then sign in afresh, which may; a
    // kids account fails as not found.
    const std::pair<std::string, AuthStatus> cases[] = {
        {"google", AuthStatus::Authorized},
        {"super_awesome", AuthStatus::UserNotFound},
    };
    for (const auto& [source, outcome] : cases) {
        SCOPED_TRACE(source);
        if (source == "google")
            Service().LoginWithGoogle();
        else
            Service().LoginWithSuperAwesome(Sandbox::KidsAccount::USERNAME, Sandbox::KidsAccount::PASSWORD,
                                            {"Location"});
        Settle();
        ASSERT_EQ(Service().Status(), AuthStatus::Authorized);
        // Changing the subject of each account makes the server fail to match the cached user,
        // while the client's cache stays as it was.
        for (const std::string& id : GetServer().AccountIds())
            GetServer().GetAccount(id)->Who().subject += "-gone";

        RestartEngine();
        GetContainer().Install<SignalBusInstaller>();
        StartClient();
        ASSERT_TRUE(Service().HasCachedCredentials());
        Settle();
        EXPECT_EQ(Service().Status(), outcome);
        if (outcome == AuthStatus::Authorized) {
            // The failed attempt from the cache is not reported; one success is all that listeners
            // hear of the two attempts.
            EXPECT_EQ(m_successes->size(), 1u);
            EXPECT_TRUE(m_failures->empty());
        } else {
            // A kids account has no fresh sign-in to fall back on, so the unhandled provider is
            // logged once and a single failure follows.
            EXPECT_EQ(TakeErrors("Failed handling login result: Unhandled Auth Provider with ID `super_awesome`"), 1);
            EXPECT_TRUE(m_successes->empty());
            ASSERT_EQ(m_failures->size(), 1u);
            EXPECT_EQ(m_failures->front().Status, AuthStatus::UserNotFound);
        }
        // The next pass goes on in this same run with this same service, so its user has to be
        // signed out first.
        Service().Logout();
    }
}

TEST_F(SignInServiceTest, ARefusedAccountFailsWithItsStatusAtEachTry)
{
    // The account exists before the login, so the denial applies to a known user and is not
    // confused with a missing one.
    const std::string id = GetServer().EnsureAccount("google", Google().user);
    GetServer().GetAccount(id)->Who().standing = Sandbox::Standing::Denied;
    Service().LoginWithGoogle();
    Settle();
    EXPECT_EQ(Service().Status(), AuthStatus::AccessDenied);
    ASSERT_EQ(m_failures->size(), 1u);
    EXPECT_EQ(m_failures->front().Status, AuthStatus::AccessDenied);

    // A refusal must not block the service: the second login runs in full and adds a failure of
    // its own, making two.
    Service().LoginWithGoogle();
    Settle();
    EXPECT_EQ(Service().Status(), AuthStatus::AccessDenied);
    EXPECT_EQ(m_failures->size(), 2u);
    EXPECT_TRUE(m_successes->empty());
}

TEST_F(SignInServiceTest, ACancelledSignInFailsAsUnauthorized)
{
    // The player cancels the sign-in, and then the token request that follows.
    Google().answer = Answer::Cancel;
    // The answer stays at Cancel, so it covers both requests.
    Service().LoginWithGoogle();
    Settle();
    EXPECT_EQ(Service().Status(), AuthStatus::Unauthorized);
    EXPECT_TRUE(m_successes->empty());
    // Two cancelled requests still make one failed sign-in, with one signal.
    ASSERT_EQ(m_failures->size(), 1u);
    EXPECT_EQ(m_failures->front().Status, AuthStatus::Unauthorized);
}

TEST_F(SignInServiceTest, AFreshTokenWithoutASessionIsNoSuccess)
{
    // The player turns the sign-in down, then accepts the token request that follows it.
    Google().answer = Answer::None;
    Service().LoginWithGoogle();
    // The count of shown requests tells the two apart: 1 is the sign-in and 2 is the token
    // request. Each answer is changed only once its request has appeared.
    ASSERT_TRUE(RunUntil([&] { return Google().timesShown == 1; }));
    Google().answer = Answer::Cancel;
    ASSERT_TRUE(RunUntil([&] { return Google().timesShown == 2; }));
    Google().answer = Answer::Accept;
    Settle();
    // A token alone does not authorize the player; without a session the outcome is the same as
    // for a cancelled sign-in.
    EXPECT_EQ(Service().Status(), AuthStatus::Unauthorized);
    EXPECT_TRUE(m_successes->empty());
    ASSERT_EQ(m_failures->size(), 1u);
    EXPECT_EQ(m_failures->front().Status, AuthStatus::Unauthorized);
}

TEST_F(SignInServiceTest, AWrongKidsPasswordFailsAsUnauthorized)
{
    Service().LoginWithSuperAwesome(Sandbox::KidsAccount::USERNAME, "wrong", {"Location"});
    Settle();
    // The refused password also leads to one logged error, because no token can be requested
    // afresh for this provider.
    EXPECT_EQ(TakeErrors("Failed requesting auth token: Unhandled Auth Provider with ID `super_awesome`"), 1);
    EXPECT_EQ(Service().Status(), AuthStatus::Unauthorized);
    ASSERT_EQ(m_failures->size(), 1u);
    EXPECT_TRUE(m_successes->empty());

    // The same service accepts a second try, so a wrong password leaves nothing behind that
    // prevents a later success.
    Service().LoginWithSuperAwesome(Sandbox::KidsAccount::USERNAME, Sandbox::KidsAccount::PASSWORD, {"Location"});
    Settle();
    EXPECT_EQ(Service().Status(), AuthStatus::Authorized);
    EXPECT_EQ(m_successes->size(), 1u);
}

} // namespace
} // namespace Tavro
