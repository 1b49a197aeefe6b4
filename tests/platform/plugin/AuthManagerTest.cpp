#include "tests/platform/plugin/BridgeTest.h"

namespace Veltrix::Quarnix {
namespace {

using Native = NativeChannelAuthEvent;
using enum AuthEvent;

struct Source final : IAuthSource {
    std::string AuthenticationProviderId() const override { return "provider"; }
    std::string AccountName() const override { return "name"; }
    void GetCredentials(CredentialsCallback callback) override { answer = std::move(callback); }
    void ClearCredentials() override { ++clears; }

    CredentialsCallback answer;
    int clears = 0;
};

class AuthManagerTest : public BridgeTest {
protected:
    AuthManagerTest()
    {
        auth.AuthEvents() += Unowned([this](AuthEvent event) { m_events.push_back(event); });
    }

    std::shared_ptr<Source> Start()
    {
        const auto source = std::make_shared<Source>();
        auth.StartSession("host:1", source);
        EXPECT_THAT(After({}), ElementsAre(SessionStarted, AuthorizationPending));
        return source;
    }

    std::vector<AuthEvent> After(const std::vector<Native>& statuses)
    {
        for (const Native status : statuses)
            native.Raise(ScriptedPlugin::CHANNEL_AUTH, MarshallableChannelAuthEventParams{status});
        Drain();
        return std::exchange(m_events, {});
    }

    IAuthManager& auth = *plugin.AuthManager();

private:
    std::vector<AuthEvent> m_events;
};

TEST_F(AuthManagerTest, TranslatesNativeEvents)
{
    constexpr Native FAILED = Native::AuthTokenRequestFailed;
    constexpr Native GOT = Native::GotAuthToken;
    const std::pair<std::vector<Native>, std::vector<AuthEvent>> CASES[] = {
        {{FAILED, FAILED, FAILED, Native::AuthTokenRequested, GOT, GOT, Native::AuthTokenRequested}, {Authorized}},
        {{FAILED, FAILED, FAILED, FAILED, GOT}, {Unauthorized, SessionStopped}},
        {{FAILED, GOT, FAILED, FAILED, GOT, FAILED}, {Authorized}},
        {{GOT, FAILED, FAILED, GOT, FAILED, FAILED}, {Authorized, Unauthorized, SessionStopped}},
        {{Native::UserNotFound, Native::SessionFailed, GOT}, {UserNotFound, Unauthorized, Authorized}},
        {{Native::SessionTerminated, Native::SessionTerminated}, {SessionStopped}},
    };
    for (const auto& [statuses, events] : CASES) {
        Start();
        EXPECT_EQ(After(statuses), events);
        auth.StopSession();
        After({});
    }
}

TEST_F(AuthManagerTest, ADeadEndLastsAcrossSessionsAndEndsThemWithItsReason)
{
    const auto first = Start();
    EXPECT_THAT(After({Native::AccessSuspended}), ElementsAre(AccessSuspended, SessionStopped));
    const auto second = Start();
    EXPECT_THAT(After({Native::AccessDenied}), ElementsAre(AccessDenied, SessionStopped));
    EXPECT_EQ(std::pair(first->clears, second->clears), std::pair(1, 0));

    // Whatever else the native side says, even a token once the account is good again, the session does not wait.
    for (const Native status : {Native::GotAuthToken, Native::AuthTokenRequested, Native::AuthTokenRequestFailed,
                                Native::UserNotFound, Native::SessionFailed, Native{10}}) {
        const auto later = Start();
        native.calls.clear();
        EXPECT_THAT(After({status, Native::GotAuthToken}), ElementsAre(AccessDenied, SessionStopped)) << int(status);
        EXPECT_THAT(native.calls, ElementsAre("TerminateSession", "SetServer "));
        EXPECT_EQ(auth.ServerHostPort(), "");
        EXPECT_EQ(later->clears, 0);
    }
}

TEST_F(AuthManagerTest, CredentialsReachOnlyTheirOwnSession)
{
    const auto stopped = Start();
    auth.StopSession();
    After({});
    const auto running = Start();
    native.calls.clear();
    stopped->answer(ToBytes("stale"));
    stopped->answer(std::nullopt);
    running->answer(ToBytes("fresh"));
    EXPECT_THAT(After({}), IsEmpty());

    running->answer(std::nullopt);
    EXPECT_THAT(After({}), ElementsAre(SessionStopped));
    EXPECT_THAT(native.calls, ElementsAre("RequestAuthToken fresh", "TerminateSession", "SetServer "));
}

TEST_F(AuthManagerTest, MisuseIsLoggedAndChangesNothing)
{
    auth.StartSession(std::nullopt, nullptr);
    auth.StartSession(std::nullopt, std::make_shared<Source>());
    Start();
    auth.StartSession("other:2", std::make_shared<Source>());
    EXPECT_THAT(After({Native{10}}), IsEmpty());
    EXPECT_EQ(auth.ServerHostPort(), "host:1");
    EXPECT_THAT(
        Errors(),
        ElementsAre("Auth: The auth source cannot be null", "Auth: The server name cannot be null",
                    "Auth: Session [server: host:1, auth source: provider, acct name: name] already in progress",
                    "Auth: Unhandled Event: 10 IGNORED"));
}

} // namespace
} // namespace Veltrix::Quarnix
