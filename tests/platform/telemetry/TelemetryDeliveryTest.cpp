/*
 * Records events with the real service and sends them through the plugin to the sandbox's server,
 * then compares what the server holds with what was recorded. Only the sign-in state seen by the
 * service is fake, while the account itself is signed in for real. Start builds the service on a
 * folder of stored batches, and Restart builds it again on the same folder, so batches left on
 * disk are still sent. Smaller tests check that the server's settings reach the client and that a
 * pre-login id is joined to an account.
 */
#include "platform/telemetry/ClientTelemetryService.h"
#include "protocol/Protos.h"
#include "protocol/core/Rpc.h"
#include "protocol/sample/PlayerRpc.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"
#include "sandbox/server/features/telemetry/Telemetry.h"
#include "tests/platform/telemetry/TelemetryTest.h"
#include "tests/support/SandboxTest.h"

namespace Veltrix::Platform::Analytics::Telemetry {
namespace {

using namespace Corvane::SharedProtos::Telemetry;
using Platform::Protos::PlatformClientAction;
using Sandbox::Fault;

/// The whole road, through the plugin to the sandbox's server.
class TelemetryDeliveryTest : public Sandbox::WithSandbox<EngineTest> {
protected:
    // Signs in first, since the account id is needed to find the uploads on the server. The fake
    // sign-in state is set to connected before the service is built, so the service starts out
    // connected.
    void Start()
    {
        accountId = SignIn();
        auth.SetConnected(true);
        service = ClientTelemetryService::Builder(GetPlugin()->RpcManager(), &auth, TelemetryScopeId::GAME,
                                                  (Folder() / "telemetry").string())
                      .SetDebugOptions({.UploadOnInitialize = true, .LogOptions = LogOptions::None})
                      .Build<CorvaneClientTelemetryPandexProto>();
    }

    void Restart()
    {
        // The service is paused and given a few frames before it is destroyed, so that its events
        // can be written to disk. The engine restarts only once the service is gone, because the
        // service uses the plugin's RPC manager.
        service->Pause();
        RunFrames(3);
        service.reset();
        RestartEngine();
        Start();
    }

    /// The levels of the events that reached the server, and how often each did.
    std::map<int32_t, int> Delivered()
    {
        std::map<int32_t, int> levels;
        const auto state = GetServer().State<Sandbox::TelemetryState>();
        for (const auto& wrapper :
             state->Uploaded<CorvaneClientTelemetryPandexProto>(accountId, TelemetryScopeId::GAME)) {
            // Other events, such as the heartbeats sent while waiting, carry no level and are
            // skipped.
            if (wrapper.LevelUp())
                ++levels[wrapper.LevelUp()->NewLevel];
        }
        return levels;
    }

    // Declared before the service, which keeps a pointer to it: members are destroyed in reverse
    // order, so the service goes first.
    FakeAuthService auth;
    std::unique_ptr<ClientTelemetryService> service;
    std::string accountId;
};

// Each event carries its own level, so a missing level shows a loss and a count above 1 shows a
// duplicate.
TEST_F(TelemetryDeliveryTest, EveryEventArrivesOnceAcrossPausesRestartsAndLostUploads)
{
    constexpr int32_t EVENTS = 100'000;
    constexpr int32_t STEP = 10'000;
    Start();
    RunFrames(10);
    for (int32_t level = 0; level < EVENTS; ++level) {
        service->RecordEvent(LevelUpTelemetry{.NewLevel = level});
        // A disturbance follows the last event of each block: after level 9'999, 19'999 and so on,
        // ten times in all.
        if (level % STEP != STEP - 1)
            continue;
        // The ten blocks give 0, 1, 2, 3, 0, 1, 2, 3, 0, 1: three rounds of lost uploads, three
        // pauses, two restarts and two blocks without trouble.
        switch (level / STEP % 4) {
        case 0: // The uploads are lost on the way for longer than the transport tries.
            GetServer().Inject(PlatformClientAction::COLLECT_CLIENT_TELEMETRY, Fault::Drop());
            service->Flush();
            // The timeout is in milliseconds and RunSeconds takes seconds. The two extra seconds
            // let the requests run out before the fault is cleared.
            RunSeconds(static_cast<double>(GetPlugin()->RpcManager()->DefaultTimeoutMs()) / 1000 + 2);
            GetServer().ClearFaults();
            break;
        case 1:
            service->Pause();
            RunFrames(3);
            service->Resume();
            break;
        case 2:
            Restart();
            break;
        default:
            break;
        }
        RunFrames(3);
    }
    service->Flush();
    // The server holds a stored batch before its reply reaches the client, which only then removes the batch's
    // file: so both are waited for.
    ASSERT_TRUE(RunUntil(
        [&] {
            service->RecordEvent(StatusHeartbeatTelemetry{.BatteryStatus = 1}); // Each event lets stored ones go.
            service->Flush();
            // The map has one entry per distinct level, so duplicates can't make up for missing
            // events.
            return Delivered().size() == size_t{EVENTS} && Files::List(Folder() / "telemetry").empty();
        },
        120));
    const auto delivered = Delivered();
    EXPECT_EQ(std::ranges::count_if(delivered, [](const auto& entry) { return entry.second != 1; }), 0);
    // The lost uploads reached the server too, and were sent again.
    const size_t accepted = GetServer().State<Sandbox::TelemetryState>()->batches[accountId].size();
    // Three rounds lose uploads, so 9 asks for an average of three lost requests a round on top of
    // the accepted batches.
    EXPECT_GE(size_t(GetServer().Count(PlatformClientAction::COLLECT_CLIENT_TELEMETRY)), accepted + 9);
}

TEST_F(TelemetryDeliveryTest, FollowsTheServersSettings)
{
    // The opt-out is stored before the service starts, so the first settings it downloads can
    // already carry it.
    GetServer().State<Sandbox::TelemetryState>()->uaOptedOut.insert(GetServer().EnsureAccount("test", "ada"));
    Start();
    ASSERT_TRUE(RunUntil([&] { return service->PlayerOptedOut(); }));
    // 300 instead of the built-in 30 shows that downloaded settings were applied.
    EXPECT_EQ(ClientTelemetrySettingsDownloader::CurrentSettings().SettingsUpdateIntervalInSec, 300);
    EXPECT_GE(GetServer().Count(PlatformClientAction::GET_CLIENT_TELEMETRY_SETTINGS), 1);
}

TEST_F(TelemetryDeliveryTest, JoinsThePreLoginIdToTheAccount)
{
    using namespace Corvane::SharedProtos::Sample;
    const std::string account = SignIn();
    const auto joined = Ask<Corvane::SharedProtos::Method::JOIN_PRELOGIN_TELEMETRY>(
        JoinPreloginTelemetryProto{.PreLoginUserId = "0a1b"});
    EXPECT_EQ(joined.Status, JoinPreloginTelemetryOutProto::Types::Status::SUCCESS);
    // A message without an id is refused. The list checked next must hold the first id alone, so
    // the refused call may leave no trace.
    EXPECT_EQ(Ask<Corvane::SharedProtos::Method::JOIN_PRELOGIN_TELEMETRY>(JoinPreloginTelemetryProto{}).Status,
              JoinPreloginTelemetryOutProto::Types::Status::ERROR_EMPTY_ID);
    EXPECT_THAT(GetServer().State<Sandbox::TelemetryState>()->joinedPreLoginIds[account], testing::ElementsAre("0a1b"));
}

} // namespace
} // namespace Veltrix::Platform::Analytics::Telemetry
