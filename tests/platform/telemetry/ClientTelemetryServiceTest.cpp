/*
 * Runs the telemetry service from a recorded event to the upload request and back, on the
 * fixture's RPC, account and data folder. Events gather in batches by scope, a flush turns them
 * into pending COLLECT requests, and the test answers those to let the service go on. Settings
 * pushed through the downloader change a running service, and what is forwarded to messaging ends
 * up as text lines in RecordingSender. Uploads travel through workers, so tests must settle the
 * engine before they look at or answer them.
 */
#include "platform/telemetry/ClientTelemetryService.h"
#include "engine/base/Files.h"
#include "platform/telemetry/CustomClientTelemetryRecorder.h"
#include "platform/telemetry/IPandexSender.h"
#include "platform/telemetry/ProtobufUtil.h"
#include "platform/telemetry/TelemetryUploader.h"
#include "protocol/platform/CommonTelemetry.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"
#include "tests/platform/telemetry/TelemetryTest.h"

#include <algorithm>

namespace Veltrix::Platform::Analytics::Telemetry {
namespace {

namespace Downloader = ClientTelemetrySettingsDownloader;
using namespace Corvane::SharedProtos::Telemetry;
using Quarnix::RpcStatus;

/// What the telemetry library hands on. The messaging SDK behind the real sender is the phone's, not the server's, and
/// the sender narrows the values that this test checks as they were sent.
class RecordingSender final : public IPandexSender {
public:
    void SwitchUser(bool optedOut, const std::string& userId) override
    {
        calls.push_back(fmt::format("SwitchUser {} {}", optedOut, userId));
    }
    // Properties are written in the order they are handed over, so a test that compares the whole
    // line also fixes that order.
    void SendEvent(const std::string& eventName, const PandexProperties& properties) override
    {
        std::string line = "SendEvent " + eventName;
        for (const auto& [key, value] : properties)
            line += " " + key + "=" + ProtobufUtil::ToText(value);
        calls.push_back(line);
    }
    void SendAttribute(const std::string& attributeName, const PandexValue& attributeValue) override
    {
        calls.push_back("SendAttribute " + attributeName + "=" + ProtobufUtil::ToText(attributeValue));
    }

    std::vector<std::string> calls;
};

// Covers the odd entries as well as the plain ones. The empty event is ignored, and
// LevelUpTelemetry is nested under another element, so it does not approve that event. The
// attribute ending in _Deeper names a path below BuildNumber, yet BuildNumber itself is what gets
// sent.
constexpr const char* APPROVED_LIST = R"(<?xml version="1.0"?>
<ApprovedList>
  <PandexApprovedEvent>StatusHeartbeatTelemetry_BatteryStatus</PandexApprovedEvent>
  <PandexApprovedEvent>StatusHeartbeatTelemetry</PandexApprovedEvent>
  <PandexApprovedEvent></PandexApprovedEvent>
  <PandexApprovedAttribute>LevelUpTelemetry_NewLevel</PandexApprovedAttribute>
  <PandexApprovedAttribute>LevelUpTelemetry_System_BuildNumber_Deeper</PandexApprovedAttribute>
  <Other><PandexApprovedEvent>LevelUpTelemetry</PandexApprovedEvent></Other>
</ApprovedList>)";

class ClientTelemetryServiceTest : public TelemetryTest {
protected:
    // Each call uses the same data folder, so a second service built in one test finds what the
    // first one stored. The sender is shared with the test, which reads its calls afterwards.
    std::unique_ptr<ClientTelemetryService> Build(bool uploadOnInitialize = true, std::string listPath = {})
    {
        ClientTelemetryService::Builder builder(&rpc, &auth, TelemetryScopeId::GAME, DataFolder().string());
        builder
            .SetDebugOptions(
                {.UploadOnInitialize = uploadOnInitialize, .LogHandler = log, .LogOptions = LogOptions::All})
            .SetPandex(sender, std::move(listPath))
            .SetPlatformInformation(PlatformInformation("app.id", "os 1", "model", "", nullptr));
        return builder.Build<CorvaneClientTelemetryPandexProto>();
    }

    // Returns the batches still waiting for an answer, not just the new ones. A test that wants to
    // see only later batches has to answer the earlier ones first.
    std::vector<ClientTelemetryBatchProto> Uploads()
    {
        Settle();
        return rpc.Pending<ClientTelemetryBatchProto>(COLLECT);
    }

    // The first settle lets the uploads reach the RPC, as otherwise there might be nothing to
    // answer. The second lets the service act on the reply before the test goes on.
    void AnswerUploads(RpcStatus status)
    {
        Settle();
        rpc.Answer(COLLECT, status);
        Settle();
    }

    std::string WriteList()
    {
        const auto path = Folder() / "PandexValidation.xml";
        Files::WriteText(path, APPROVED_LIST);
        return path.string();
    }

    std::shared_ptr<RecordingSender> sender = std::make_shared<RecordingSender>();
};

TEST_F(ClientTelemetryServiceTest, RecordsOneLoginPerConnection)
{
    auth.SetConnected(true);
    const auto service = Build();
    auto uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u); // Flushed at once.
    EXPECT_EQ(uploads[0].TelemetryScopeId, TelemetryScopeId::COMMON);
    ASSERT_EQ(uploads[0].Events.size(), 1u);
    const ClientTelemetryRecordProto& record = uploads[0].Events[0];
    EXPECT_EQ(record.RecordId.size(), 26u);
    EXPECT_EQ(record.CommonFilters->ApplicationIdentifier, "app.id");
    EXPECT_EQ(record.CommonFilters->SamplingProbability, 1);
    EXPECT_EQ(ApprovedCommonTelemetryProto::Parse(record.EncodedMessage).TelemetryDataCase(),
              ApprovedCommonTelemetryProto::TelemetryDataOneofCase::LogIn);

    // The first login batch is answered so that it leaves the pending list. The single batch found
    // after the reconnect is therefore a new one.
    AnswerUploads(RpcStatus::Success);
    auth.SetConnected(false);
    auth.SetConnected(true);
    EXPECT_EQ(Uploads().size(), 1u);
}

TEST_F(ClientTelemetryServiceTest, RecordsTheGamesEventsUnderItsScope)
{
    auth.SetConnected(true);
    const auto service = Build();
    // Clears the login batch, which has the common scope, so that the game's batch is the only one
    // left to inspect.
    AnswerUploads(RpcStatus::Success);
    service->RecordEvent(LevelUpTelemetry{.NewLevel = 3});
    // This type is not in the game's union, so the event is logged and dropped, and the batch
    // below holds one event instead of two.
    service->RecordEvent(ClientTelemetryBatchProto{}); // No member of the union.
    EXPECT_EQ(log->Count("RecordEvent - Disabled"), 1);
    service->Flush();
    const auto uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].TelemetryScopeId, TelemetryScopeId::GAME);
    ASSERT_EQ(uploads[0].Events.size(), 1u);
    EXPECT_EQ(CorvaneClientTelemetryPandexProto::Parse(uploads[0].Events[0].EncodedMessage).LevelUp()->NewLevel, 3);
}

TEST_F(ClientTelemetryServiceTest, AMinorRecordsNothing)
{
    auth.SetConnected(true);
    auth.SetMinor(true);
    const auto service = Build();
    service->RecordEvent(LevelUpTelemetry{.NewLevel = 3});
    service->Flush();
    // Not even the login batch is sent, although the account is connected.
    EXPECT_TRUE(Uploads().empty());
    EXPECT_EQ(service->PlayerExternalUaId(), std::nullopt);
    EXPECT_EQ(log->Count("PlayerExternalUaId is null since the account is not connected / is a minor"), 1);
}

TEST_F(ClientTelemetryServiceTest, APauseStoresWhatIsPendingAndTheNextRunSendsIt)
{
    auth.SetConnected(true);
    auto service = Build();
    AnswerUploads(RpcStatus::Success);
    service->RecordEvent(LevelUpTelemetry{.NewLevel = 3});
    // Pausing writes the waiting event to the data folder instead of uploading it, hence no
    // pending request and one file.
    service->Pause();
    EXPECT_TRUE(Uploads().empty());
    EXPECT_EQ(Files::List(DataFolder()).size(), 1u);

    // The old service is destroyed before the engine restarts, so only the file carries the event
    // over to the next run.
    service.reset();
    RestartEngine();
    LogService::RegisterLogHandler(log);
    service = Build();
    const auto uploads = Uploads();
    ASSERT_EQ(uploads.size(), 2u); // The login of this run, and the stored batch.
    AnswerUploads(RpcStatus::Success);
    // The stored file is gone once its batch has been accepted, so a later run does not send it a
    // second time.
    EXPECT_TRUE(Files::List(DataFolder()).empty());
}

TEST_F(ClientTelemetryServiceTest, KeepsTheOptOutWithoutAListener)
{
    auth.SetConnected(true);
    const auto service = Build();
    ClientTelemetryClientSettingsProto settings = UploadingSettings();
    settings.PlayerExternalUaId = "OPT_OUT";
    Downloader::UpdateTelemetrySetting(&settings);
    EXPECT_TRUE(service->PlayerOptedOut());

    std::vector<std::pair<bool, std::optional<std::string>>> heard;
    const Object listener;
    // Subscribed after the opt-out was applied. Earlier changes are not replayed, so the listener
    // hears just the change to ua-7, while PlayerOptedOut answers from the state the service
    // keeps.
    service->OnPlayerExternalUaIdChanged() +=
        {&listener, [&](bool optedOut, const std::optional<std::string>& id) { heard.emplace_back(optedOut, id); }};
    settings.PlayerExternalUaId = "ua-7";
    Downloader::UpdateTelemetrySetting(&settings);
    EXPECT_FALSE(service->PlayerOptedOut());
    EXPECT_THAT(heard, testing::ElementsAre(std::pair(false, std::optional<std::string>("ua-7"))));
}

TEST_F(ClientTelemetryServiceTest, ForwardsApprovedEventsAndAttributes)
{
    auth.SetConnected(true);
    const auto service = Build(true, WriteList());
    ASSERT_TRUE(service->GameRecorder().IsPandexEventsEnabled());
    // An approved event goes out whole, with nested fields flattened: System.BuildNumber becomes
    // System_BuildNumber. MemoryUsage is 0 and is left out.
    service->RecordEvent(StatusHeartbeatTelemetry{
        .BatteryStatus = 0.5f, .MemoryUsage = 0, .System = SystemTelemetry{.Timestamp = 12, .BuildNumber = "1.2"}});
    // This event is not approved by name, so its approved fields are sent one by one as
    // attributes.
    service->RecordEvent(LevelUpTelemetry{.NewLevel = 3, .System = SystemTelemetry{.BuildNumber = "1.2"}});
    service->RecordEvent(LevelUpTelemetry{}); // Nothing worth sending.
    EXPECT_THAT(sender->calls,
                testing::ElementsAre("SendEvent StatusHeartbeatTelemetry BatteryStatus=0.5 System_Timestamp=12 "
                                     "System_BuildNumber=1.2",
                                     "SendAttribute LevelUpTelemetry_NewLevel=3",
                                     "SendAttribute LevelUpTelemetry_System_BuildNumber=1.2"));
    EXPECT_EQ(log->Count("Event name Pandex approved: StatusHeartbeatTelemetry"), 1);
    // Forwarded or not, every event is recorded too.
    service->Flush();
    // The login batch is still unanswered, and each batch reaches the transport through its own worker, so the
    // two may be sent in either order: the game's batch is found by its scope.
    const auto uploads = Uploads();
    const auto game = std::ranges::find(uploads, TelemetryScopeId::GAME, &ClientTelemetryBatchProto::TelemetryScopeId);
    ASSERT_NE(game, uploads.end());
    // The heartbeat and both level-ups, the empty one included: forwarding decides nothing about
    // recording.
    EXPECT_EQ(game->Events.size(), 3u);

    ClientTelemetryClientSettingsProto settings = UploadingSettings();
    // Switches off forwarding while the service runs. The next level-up would otherwise add a
    // fourth call for its approved NewLevel.
    settings.DisablePandexSending = true;
    Downloader::UpdateTelemetrySetting(&settings);
    service->RecordEvent(LevelUpTelemetry{.NewLevel = 4});
    EXPECT_EQ(sender->calls.size(), 3u);
}

TEST_F(ClientTelemetryServiceTest, SwitchesTheMessagingUserWhenTheIdChanges)
{
    auth.SetConnected(true);
    const auto service = Build();
    ClientTelemetryClientSettingsProto settings = UploadingSettings();
    // The second p-1 equals the current id and the empty string is no id, which accounts for the
    // two skipped switches. OPT_OUT is passed on as a user id together with the opt-out flag.
    for (const char* id : {"p-1", "p-1", "", "OPT_OUT"}) {
        settings.PlayerExternalPandexId = id;
        // A changed queue size makes these settings differ from the last ones, so a repeated id
        // still reaches the check that skips the switch.
        settings.MaxEnvelopeQueueSize += 1; // Applied each time.
        Downloader::UpdateTelemetrySetting(&settings);
    }
    EXPECT_THAT(sender->calls, testing::ElementsAre("SwitchUser false p-1", "SwitchUser true OPT_OUT"));
    EXPECT_EQ(log->Count("Not calling switch user"), 2);
}

TEST_F(ClientTelemetryServiceTest, AMalformedListLeavesRecordingOn)
{
    auth.SetConnected(true);
    const auto path = Folder() / "broken.xml";
    // Neither element is closed, so parsing fails. The error is logged and Build still returns a
    // service, with forwarding switched off.
    Files::WriteText(path, "<ApprovedList><PandexApprovedEvent>");
    const auto service = Build(true, path.string());
    EXPECT_EQ(log->Count("[CTEL_PLAT-ERR@Setting up Pandex approved events.]"), 1);
    EXPECT_FALSE(service->GameRecorder().IsPandexEventsEnabled());
    service->RecordEvent(LevelUpTelemetry{.NewLevel = 3});
    service->Flush();
    EXPECT_FALSE(Uploads().empty());
}

} // namespace
} // namespace Veltrix::Platform::Analytics::Telemetry
