#include "core/api/scenes/ISceneStateManager.h"
#include "core/rpc/VXTimeService.h"
#include "protocol/sample/PlayerRpc.h"
#include "protocol/time/TimeRpc.h"
#include "signals/LocalizationSignals.h"
#include "startup/settings/GlobalSettingsInstaller.h"
#include "tests/core/rpc/TestGameStates.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/RPCTest.h"
#include "ui/connectivity/ConnectivityViewController.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

namespace {

using Protos::Method;
using Sandbox::Fault;

// One state serves for whatever scene is asked about, and a test sets it directly.
struct TestSceneStates final : ISceneStateManager {
    SceneState CurrentSceneState() const override { return state; }
    SceneState GetSceneState(SceneID) const override { return state; }
    void SetSceneState(SceneID, SceneState next) override { state = next; }
    bool ShouldShowIntro(SceneID, bool&) const override { return false; }
    bool ShouldShowIntro(SceneID) const override { return false; }
    void TryStartIntro() override {}
    void SetIsUsingAlternateIntro(SceneID, bool) override {}

    SceneState state = SceneState::Active;
};

class ConnectivityTest : public RPCTest {
protected:
    ConnectivityTest()
    {
        InstallRPC();
        Container& container = GetContainer();
        container.Install<GlobalSettingsInstaller>();
        container.Bind<VXTimeService>().WithInterfaces();
        container.Bind<TestGameStates>().WithInterfaces();
        container.Bind<TestSceneStates>().WithInterfaces();
        container.BindInstance<IPlayerManager>(m_player);
        DeclareSignals<GameStateWillChangeSignal, GameStateDidChangeSignal, SceneDidStartLoadingSignal,
                       SceneDidFinishLoadingSignal, SceneDidFailLoadingSignal, LanguageDidChangeSignal,
                       LocalizationStringBundlesDidUpdateSignal>(container);
        // Reads the member at each call, so a test can log the player out and in again by changing
        // m_isLoggedIn.
        ON_CALL(m_player, IsLoggedIn).WillByDefault(testing::ReturnPointee(&m_isLoggedIn));
        Connect();
        m_overlay = Instantiate(Content::Load<ConnectivityViewController>("core/Connectivity"));
    }

    static void Ask() { Rpc().Send<Method::GET_SERVER_TIME>({}, nullptr); }

    /// The names of the parts that show once that much more time has passed.
    std::string ShownAfter(double seconds)
    {
        RunSeconds(seconds);
        std::string shown;
        // Names are joined without a separator, so "ErrorRetry" means that Error and Retry show
        // together.
        for (const auto& part : RetryButton()->GetSceneObject().ParentObject()->ChildObjects())
            shown += part->IsActiveSelf() ? part->Name() : "";
        return shown;
    }

    // Hidden objects are searched as well, because the button is needed to find its neighbours
    // while nothing shows.
    Ref<UIButton> RetryButton() { return m_overlay->GetComponentInChildren<UIButton>(true); }

    bool m_isLoggedIn = true;
    testing::NiceMock<MockPlayerManager> m_player;
    Ref<ConnectivityViewController> m_overlay;
};

TEST_F(ConnectivityTest, ADroppedBatchLeadsThroughWarningAndErrorToTheReset)
{
    GetServer().Inject(Method::GET_SERVER_TIME, Fault::Drop());
    Ask();
    EXPECT_EQ(ShownAfter(0.8), "");
    EXPECT_EQ(ShownAfter(0.2), "Warning");
    EXPECT_EQ(ShownAfter(3.9), "Warning");
    EXPECT_EQ(ShownAfter(0.2), "Error");
    EXPECT_EQ(ShownAfter(4.8), "Error");
    EXPECT_EQ(ShownAfter(2), "ErrorRetry");
    EXPECT_EQ(TakeErrors("RPC error"), 1);

    // A younger request is given up too, without a line of its own.
    GetServer().ClearFaults();
    GetServer().Inject(Method::GET_SERVER_TIME, Fault::Delay(1));
    Ask();
    // The first call gets the button's handler and the second runs it, which resets the client.
    RetryButton()->OnTap()();
    EXPECT_EQ(TakeErrors("Reset client after failing to receive response for Method(s) 12"), 1);
    EXPECT_EQ(Resolve<IGameStateManager>()->CurrentState(), GameState::Map);
    EXPECT_EQ(ShownAfter(2), "");
    // The delayed reply falls due within these two seconds, but it belongs to the client that was
    // given up and must not count as a response.
    EXPECT_FALSE(Rpc().LastServerResponseTime());
}

// The reply comes after 4 seconds. Two pass during the load with nothing shown, the warning
// follows 0.1 after the failure, and 2.5 more take the clock to 4.6, when the reply has cleared
// it.
TEST_F(ConnectivityTest, ItStandsStillDuringASceneLoadAndGoesOnAfterOneThatFails)
{
    GetServer().Inject(Method::GET_SERVER_TIME, Fault::Delay(4));
    Ask();
    Bus().Fire<SceneDidStartLoadingSignal>();
    EXPECT_EQ(ShownAfter(2), "");
    Bus().Fire<SceneDidFailLoadingSignal>();
    EXPECT_EQ(ShownAfter(0.1), "Warning");
    EXPECT_EQ(ShownAfter(2.5), "");
}

TEST_F(ConnectivityTest, SomeRequestsAreNeverWatched)
{
    // No reply comes at all, so a single watched request would bring up the warning within the two
    // seconds at the end.
    GetServer().Inject(Sandbox::EVERY_ACTION, Fault::Hold());
    Rpc().Send<Method::SAVE_PLAYER_SNAPSHOT>({}, nullptr);

    m_isLoggedIn = false;
    Ask();
    // Set back right after sending, as are the states below, so what counts is the state at the
    // moment of sending.
    m_isLoggedIn = true;

    Resolve<TestSceneStates>()->state = SceneState::Intro;
    Ask();
    Resolve<TestSceneStates>()->state = SceneState::Active;

    // Sent between the two signals, while the game state is changing.
    Bus().Fire<GameStateWillChangeSignal>();
    Ask();
    Bus().Fire<GameStateDidChangeSignal>();

    EXPECT_EQ(ShownAfter(2), "");
}

} // namespace

} // namespace Tavro
