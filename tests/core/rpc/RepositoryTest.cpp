/*
 * Drives the polling repositories through login, game state changes and simulated seconds, and
 * counts the requests that reach the sandbox server. Each test authors its own repositories as
 * JSON and hands them to Start, which installs the services around them and connects. Polling
 * needs both the login signal and an allowed state, so tests give these first and then measure
 * over a span of time.
 */
#include "core/api/config/settings/IGlobalSettingsService.h"
#include "core/api/config/templates/IGameMasterTemplateService.h"
#include "core/rpc/VXTimeService.h"
#include "inventory/service/VXInventoryService.h"
#include "sandbox/server/features/core/ServedSettings.h"
#include "signals/AssetSignals.h"
#include "signals/GameStateSignals.h"
#include "signals/PlayerSignals.h"
#include "startup/settings/GlobalSettingsInstaller.h"
#include "startup/templates/GameMasterTemplatesInstaller.h"
#include "tests/core/rpc/TestGameStates.h"
#include "tests/support/RPCTest.h"

namespace Tavro {

namespace {

using Protos::Method;

class RepositoryTest : public RPCTest {
protected:
    void Start(std::string_view repositories)
    {
        // The doubled braces are fmt's escapes; the single pair takes the repositories, which must
        // be JSON members without braces around them.
        InstallRPC("[]", fmt::format(R"({{"RPCRepositoryManager": {{}}, {}}})", repositories));
        Install(Content::Load<GameMasterTemplatesInstaller>("core/GameMasterTemplates"));
        GetContainer().Install<GlobalSettingsInstaller>();
        GetContainer().Bind<VXTimeService>().WithInterfaces();
        GetContainer().Bind<TestGameStates>().WithInterfaces();
        DeclareSignals<LoginDidSucceedSignal, GameStateDidChangeSignal>(GetContainer());
        Connect();
    }

    static void Enter(GameState state)
    {
        // The state is set before the signal fires, so a listener that asks the manager already
        // sees the new one.
        Resolve<IGameStateManager>()->SetState(state);
        Bus().Fire(GameStateDidChangeSignal{.CurrentState = state});
    }

    int PollsIn(double seconds, Method method)
    {
        // Counting the difference leaves out requests made before the call, such as those of an
        // earlier span.
        const int before = GetServer().Count(method);
        RunSeconds(seconds);
        return GetServer().Count(method) - before;
    }
};

TEST_F(RepositoryTest, PollsThatFallDueTogetherShareOneBatch)
{
    Start(
        R"("GetServerTimeRPCRepository": {"m_shouldPoll": true}, "GetGlobalSettingsRPCRepository": {"m_shouldPoll": true},
             "SavePlayerSnapshotRPCRepository": {"m_shouldPoll": true}, "GetGameMasterTemplatesRPCRepository": {})");
    const auto& sent = GetContainer().Create<SignalRecorder<RPCRequestSentSignal>>()->signals;
    Enter(GameState::Map);
    Settle();
    EXPECT_TRUE(sent.empty()) << "before the login";

    Enter(GameState::Authentication);
    Bus().Fire<LoginDidSucceedSignal>();
    Settle();
    EXPECT_TRUE(sent.empty()) << "in a state that is not allowed";

    Enter(GameState::Map);
    RunFrames();
    ASSERT_EQ(sent.size(), 1u);
    // Three of the four repositories are set to poll, and their requests share the one batch.
    EXPECT_EQ(sent[0].ActionRequests.size(), 3u);
}

TEST_F(RepositoryTest, AnAuthoredIntervalHasAFloor)
{
    Start(
        R"("GetServerTimeRPCRepository": {"m_shouldPoll": true, "m_shouldRequestOnStart": false, "m_pollIntervalInSeconds": 10})");
    Bus().Fire<LoginDidSucceedSignal>();
    Enter(GameState::Combat);
    // The authored 10 seconds would give two polls by now. None after 29 seconds and two after 61
    // fit an interval of 30.
    EXPECT_EQ(PollsIn(29, Method::GET_SERVER_TIME), 0);
    EXPECT_EQ(PollsIn(32, Method::GET_SERVER_TIME), 2);
}

TEST_F(RepositoryTest, TheSocialStatusFollowsTheServersPeriodOnTheMapAlone)
{
    // The value must be in place before the settings are requested below, as the client learns the
    // period from that reply.
    GetServer().State<Sandbox::ServedSettings>()->values.SocialGlobalSettings->MinRefreshPlayerStatusPeriodMs = 5900;
    Start(R"("RefreshSocialPlayerStatusRPCRepository": {"m_shouldPoll": true})");
    Resolve<IGlobalSettingsService>()->RequestGlobalSettingsUpdate(nullptr);
    Bus().Fire<LoginDidSucceedSignal>();
    Enter(GameState::Map);
    // Three polls in 11 seconds fit 0, 5 and 10, so 5900 ms counts as 5 whole seconds. At 5.9 the
    // third would be due at 11.8.
    EXPECT_EQ(PollsIn(11, Method::REFRESH_SOCIAL_PLAYER_STATUS), 3);
    Enter(GameState::Combat);
    EXPECT_EQ(PollsIn(11, Method::REFRESH_SOCIAL_PLAYER_STATUS), 0);
}

TEST_F(RepositoryTest, ContactThreadsArePolledOnceTheBundlesOfTheStoriesHaveCome)
{
    GetContainer().Bind<VXInventoryService>().WithInterfaces();
    DeclareSignals<BaseAssetBundlesDidDownloadSignal, FTUEAssetBundlesDidDownloadSignal>(GetContainer());
    Start(R"("GetContactThreadsRPCRepository": {"m_shouldPoll": true, "m_pollIntervalInSeconds": 30})");
    Bus().Fire<LoginDidSucceedSignal>();
    Enter(GameState::Map);
    // The span is longer than the 30 second interval, so zero shows that the missing signal holds
    // the poll back.
    EXPECT_EQ(PollsIn(31, Method::GET_CONTACT_THREADS), 0);
    Bus().Fire<FTUEAssetBundlesDidDownloadSignal>();
    EXPECT_EQ(PollsIn(31, Method::GET_CONTACT_THREADS), 1);
}

} // namespace

} // namespace Tavro
