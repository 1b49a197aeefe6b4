/*
 * Follows telemetry recorded before login through its batches and its store on disk to the sandbox
 * server, and checks what becomes of a batch when the upload succeeds, is refused, fails or is
 * cancelled. Recorded steps wait for a quiet moment before they go out, so tests wait for a number
 * of batches or events and then run on to catch repeats. Files in the store carry a batch from a
 * failed upload to a later one, so an empty store means that nothing is left to send again. The
 * age classes and the store are also tested on their own.
 */
#include "account/api/signin/IAuthenticationService.h"
#include "core/options/BuildNumber.h"
#include "core/rpc/PreLoginRpcManager.h"
#include "engine/base/Files.h"
#include "engine/ports/Folders.h"
#include "engine/ports/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "platform/plugin/IDeviceManager.h"
#include "platform/plugin/IQuarnixPlugin.h"
#include "protocol/telemetry/CorvaneClientPreloginTelemetry.h"
#include "sandbox/server/features/telemetry/PreloginTelemetry.h"
#include "sandbox/server/features/telemetry/Telemetry.h"
#include "telemetry/prelogin/PreLoginTelemetryRecorder.h"
#include "telemetry/prelogin/PreLoginTelemetryService.h"
#include "telemetry/prelogin/PreLoginTelemetryStorage.h"
#include "tests/support/FixedFTUEState.h"
#include "tests/support/RPCTest.h"

namespace Tavro {
namespace {

using namespace Veltrix::Platform::Analytics::Telemetry;
using namespace Protos::Telemetry;
using Sandbox::Fault;
using Sandbox::PreloginTelemetryState;
using Scope = ClientTelemetryBatchProto::Types::TelemetryScopeId;
using testing::Each;
using testing::ElementsAre;

class PreLoginTelemetryThreads : public RPCTest {
protected:
    PreLoginTelemetryThreads() { Start(); }

    // Used for the first run and after each restart. The service is created last, once the
    // container it draws on has started. The first time experience is on by default, so logins
    // count as a new player's unless a test turns it off.
    void Start()
    {
        InstallRPC();
        Declare<AuthDidSucceedSignal, LogoutSignal>();
        GetContainer().Bind<PreLoginRpcManager>().InterfacesOnly();
        GetContainer().Bind<BuildNumber>();
        GetContainer().Bind<FixedFTUEState>().WithInterfaces();
        GetContainer().BindInstance(GetPlugin()->DeviceManager());
        StartContainer();
        Resolve<FixedFTUEState>()->isActive = true;
        m_service = CreateComponent<PreLoginTelemetryService>();
    }

    void Restart()
    {
        // A fresh engine has no signal bus, and Start declares signals, so the bus is installed in
        // between. The server and the files in the cache folder carry over to the new run.
        RestartEngine();
        GetContainer().Install<SignalBusInstaller>();
        Start();
    }

    auto Server() { return GetServer().State<PreloginTelemetryState>(); }
    size_t Batches() { return Server()->batches.size(); }
    bool RunUntilBatches(size_t count)
    {
        // Stops at the given count or above it. A test that forbids extra batches has to run on
        // and check the count itself.
        return RunUntil([&] { return Batches() >= count; });
    }

    static std::vector<std::filesystem::path> StoredFiles()
    {
        return Files::List(Folders::Cache() / PreLoginTelemetryStorage::FOLDER_NAME);
    }

    Ref<PreLoginTelemetryService> m_service;
};

TEST_F(PreLoginTelemetryThreads, AgeGateStepsGoOutTogetherWithTheirMetadata)
{
    m_service->RecordAppLaunch();
    RunSeconds(1);
    EXPECT_EQ(Batches(), 0u); // Waiting for quiet.
    m_service->RecordAgeGateResult(false, DateTime(2000, 1, 1));
    ASSERT_TRUE(RunUntilBatches(1));
    // The batch is on the server, but the client still has to read the reply and clear its file
    // before the store is checked.
    RunSeconds(0.5);

    // A copy, so it stays valid when a later upload adds to the server's list.
    const ClientTelemetryBatchProto batch = Server()->batches.at(0);
    EXPECT_EQ(batch.TelemetryScopeId, Scope::PRE_AGE_GATE);
    EXPECT_EQ(batch.ApiVersion, "1");
    ASSERT_EQ(batch.Events.size(), 2u);
    const auto launch = PreAgeGateTrackingPandexproto::Parse(batch.Events[0].EncodedMessage);
    const auto gate = PreAgeGateTrackingPandexproto::Parse(batch.Events[1].EncodedMessage);
    EXPECT_EQ(launch.PreAgeGateMetadata->MethodName, "APP_LAUNCH");
    EXPECT_EQ(gate.PreAgeGateMetadata->MethodName, "AGE_GATE_RESULT");
    EXPECT_EQ(gate.CvAgeGateResultProto->AgeGateOutcome, ">18");
    EXPECT_TRUE(gate.CvAgeGateResultProto->Success);
    EXPECT_EQ(launch.CvAppLaunchProto->ConnectionType, "Wifi");
    EXPECT_LT(launch.CvAppLaunchProto->TimeToLoadMs, 5); // Seconds, not milliseconds.

    const std::string id = launch.CvPreLoginMetadata->PreLoginUserId;
    // The same id must appear in both kinds of metadata and in both steps, as it is what ties the
    // steps of one player together.
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(launch.PreAgeGateMetadata->PreLoginUserId, id);
    EXPECT_EQ(gate.CvPreLoginMetadata->PreLoginUserId, id);
    EXPECT_EQ(gate.PreAgeGateMetadata->StartupMeasurement->NumStarts, 1);
    EXPECT_EQ(gate.PreAgeGateMetadata->ClientEnvironment->DeviceType, "Handheld");
    // The record and the metadata inside it must give the same time for the step.
    EXPECT_EQ(batch.Events[1].ClientTimestampMs, static_cast<int64_t>(gate.PreAgeGateMetadata->ClientTimestampMs));
    EXPECT_DOUBLE_EQ(batch.Events[0].CommonFilters->SamplingProbability, 1.0);
    EXPECT_TRUE(StoredFiles().empty());

    // Only the result step tells whether the player is a minor.
    EXPECT_FALSE(launch.PreAgeGateMetadata->Minor);
    EXPECT_FALSE(gate.PreAgeGateMetadata->Minor);
    // The first argument says whether the player is a minor, and Success is its opposite. The
    // quiet wait has ended, so this step goes out in a second batch.
    m_service->RecordAgeGateResult(true, DateTime(2020, 1, 1));
    ASSERT_TRUE(RunUntilBatches(2));
    const auto minor = PreAgeGateTrackingPandexproto::Parse(Server()->batches.at(1).Events.at(0).EncodedMessage);
    EXPECT_EQ(minor.PreAgeGateMetadata->MethodName, "AGE_GATE_RESULT");
    EXPECT_TRUE(minor.PreAgeGateMetadata->Minor);
    EXPECT_FALSE(minor.CvAgeGateResultProto->Success);
}

TEST_F(PreLoginTelemetryThreads, WithTheServerDownTheBatchGoesOutOnTheNextRunOnce)
{
    GetServer().Inject(PreloginTelemetryState::PATH, Fault::Refuse());
    m_service->RecordSizzleVideoComplete(true);
    RunSeconds(10);
    // Four failed requests but one warning: the upload is tried four times and reported once, when
    // it gives up.
    EXPECT_EQ(TakeErrors("Failed to POST"), 4);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Failed to upload pre-login telemetry. "), 1);
    ASSERT_EQ(StoredFiles().size(), 1u);

    GetServer().ClearFaults();
    Restart();
    m_service->RecordAppLaunch(); // Setting the recorders up sends what the last run left.
    // One event is the video step from the last run and the other is the new launch. They belong
    // to different scopes and so to different batches.
    ASSERT_TRUE(RunUntil([&] { return Server()->EventCount() >= 2; }));
    // Leaves time for a second copy of the stored batch to show up before the exact count.
    RunSeconds(5);
    EXPECT_EQ(Server()->EventCount(), 2u);
    const ClientTelemetryBatchProto& video = Server()->batches.at(0);
    EXPECT_EQ(video.TelemetryScopeId, Scope::PRE_LOGIN);
    const auto wrapper = PreLoginTrackingPandexproto::Parse(video.Events.at(0).EncodedMessage);
    EXPECT_EQ(wrapper.CvSizzleVidProto->SizzleVidOutcome, "Skip");
    EXPECT_EQ(wrapper.PreLoginMetadata->UserId, "\xEF\xBF\xBF");
    EXPECT_TRUE(StoredFiles().empty());
}

TEST_F(PreLoginTelemetryThreads, ARefusedBatchIsDropped)
{
    // The server answers, but with a failure. Unlike a connection that cannot be made, this is
    // final: the batch is not kept for another run.
    Server()->replyStatus = PreloginTelemetryState::Status::FAILURE;
    m_service->RecordSizzleVideoComplete(false);
    ASSERT_TRUE(RunUntilBatches(1));
    RunSeconds(0.5);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Failed to upload pre-login telemetry. status: FAILURE"), 1);
    EXPECT_TRUE(StoredFiles().empty());
}

TEST_F(PreLoginTelemetryThreads, AReplyIsBoundByWhatItCanSayOfTheBatchAndABombFailsNamingItsCause)
{
    // A result for every record, each naming it and its type, is the most that a reply can hold, and is read.
    Server()->listsEveryRecord = true;
    m_service->RecordAppLaunch();
    m_service->RecordAgeGateResult(false, DateTime(2000, 1, 1));
    ASSERT_TRUE(RunUntilBatches(1));
    RunSeconds(0.5);
    // The fullest honest reply must pass, so the bound has to be worked out from the records in
    // the batch and not set too tightly.
    EXPECT_EQ(LogText().find("Failed to upload"), std::string::npos) << LogText();
    EXPECT_TRUE(StoredFiles().empty());

    // Far below the bound of every web reply, but more than this batch can get: refused before it is read whole,
    // and the batch stays for a later run.
    Server()->extraResults = 10'000;
    m_service->RecordSizzleVideoComplete(true);
    RunSeconds(10);
    // A reply that is too large is treated like a network error: the request is tried four times
    // and the batch is kept.
    EXPECT_EQ(TakeErrors("Failed to POST"), 4);
    // One record of a 26-letter id and a 27-letter type, with every count at its widest.
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Failed to upload pre-login telemetry. Network error. responseCode: 0. The "
                                         "reply is larger than 103 bytes"),
              1);
    EXPECT_EQ(StoredFiles().size(), 1u);
}

TEST_F(PreLoginTelemetryThreads, ALoginEndsTheIdAndTheCountAndTheServerJoinsTheIdToTheAccount)
{
    m_service->RecordAppLaunch();
    // The launch step has just created the id. It is read now because the login removes it from
    // the preferences.
    const std::string firstId = Preferences::GetString(PreLoginTelemetryService::PREF_KEY_PRE_LOGIN_USER_ID);
    const std::string account = SignIn();
    // Handed to the service directly and not through the bus.
    m_service->OnSignalFired(AuthDidSucceedSignal{});
    m_service->RecordPlayerLogin(AuthStatus::UserNotFound, AuthProvider::Google);
    // Even a login that ends in UserNotFound clears the id and the count.
    EXPECT_FALSE(Preferences::HasKey(PreLoginTelemetryService::PREF_KEY_PRE_LOGIN_USER_ID));
    EXPECT_FALSE(Preferences::HasKey(PreLoginTelemetryService::PREF_KEY_PRE_LOGIN_NUM_STARTS));
    ASSERT_TRUE(RunUntil([&] { return Server()->EventCount() == 2; }));
    EXPECT_THAT(GetServer().State<Sandbox::TelemetryState>()->joinedPreLoginIds[account], ElementsAre(firstId));

    const auto server = Server();
    // The launch and the login travel in batches of different scopes, so the login is found by its
    // scope and not by its position.
    const auto login =
        std::ranges::find(server->batches, Scope::PRE_LOGIN, &ClientTelemetryBatchProto::TelemetryScopeId);
    ASSERT_NE(login, server->batches.end());
    const auto wrapper = PreLoginTrackingPandexproto::Parse(login->Events.at(0).EncodedMessage);
    EXPECT_EQ(wrapper.PreLoginMetadata->MethodName, "NEW_PLAYER_LOGIN");
    EXPECT_EQ(wrapper.CvPlayerLoginProto->ErrorCode, "UserNotFound");
    EXPECT_EQ(wrapper.CvPlayerLoginProto->AccountType, "Google");
    EXPECT_FALSE(wrapper.CvPlayerLoginProto->Success);
    // The login step still carries the old id, so the id must be removed only after this step has
    // taken it.
    EXPECT_EQ(wrapper.CvPreLoginMetadata->PreLoginUserId, firstId);

    // The next step draws a new id and begins the count at 1 again.
    m_service->RecordAppLaunch();
    const std::string nextId = Preferences::GetString(PreLoginTelemetryService::PREF_KEY_PRE_LOGIN_USER_ID);
    EXPECT_NE(nextId, firstId);
    EXPECT_EQ(Preferences::GetInt(PreLoginTelemetryService::PREF_KEY_PRE_LOGIN_NUM_STARTS), 1);
}

TEST_F(PreLoginTelemetryThreads, ALoginIsANewPlayersOnlyWhileTheFirstTimeExperienceIsOn)
{
    const auto logins = [this] {
        std::vector<std::string> names;
        // Held for the whole loop: the server's thread appends to the batches while the test reads them.
        const auto server = Server();
        for (const ClientTelemetryBatchProto& batch : server->batches) {
            // The launch and age gate steps arrive in another scope, whose messages must not be
            // parsed as this type.
            if (batch.TelemetryScopeId != Scope::PRE_LOGIN)
                continue;
            for (const auto& event : batch.Events) {
                const auto wrapper = PreLoginTrackingPandexproto::Parse(event.EncodedMessage);
                if (wrapper.CvPlayerLoginProto)
                    names.push_back(wrapper.PreLoginMetadata->MethodName);
            }
        }
        return names;
    };
    const auto login = [&](size_t count) {
        m_service->RecordPlayerLogin(AuthStatus::Authorized, AuthProvider::Google);
        // Waiting for each login to arrive before the next is recorded fixes the order that the
        // last check relies on.
        EXPECT_TRUE(RunUntil([&] { return logins().size() == count; }));
    };

    // The age gate asked in this run says nothing of the player.
    m_service->RecordAppLaunch();
    m_service->RecordAgeGateResult(false, DateTime(1990, 5, 17));
    // The state is read when the login is recorded, so switching it between two calls changes the
    // name of the event within one run.
    Resolve<FixedFTUEState>()->isActive = false;
    login(1);
    Resolve<FixedFTUEState>()->isActive = true;
    login(2);
    EXPECT_THAT(logins(), ElementsAre("RETURNING_PLAYER_LOGIN", "NEW_PLAYER_LOGIN"));
}

TEST_F(PreLoginTelemetryThreads, QuickFlushesSendEveryRecordOnceAndTheLastBatchesKeepTheirScope)
{
    // Each reply takes half a second, so new records and flushes come in while an upload is still
    // under way.
    GetServer().Inject(PreloginTelemetryState::PATH, Fault::Delay(0.5));
    constexpr int COUNT = 30;
    for (int i = 0; i < COUNT; ++i) {
        m_service->RecordAgeGateResult(i % 2 == 0, DateTime(2015, 1, 1));
        // Runs 0, 1 or 2 frames in turn, which varies how the records fall into batches.
        RunFrames(i % 3);
    }
    m_service->RecordAppLaunch();
    // Destroys the service while records may still be waiting or on their way. They have to arrive
    // all the same.
    Destroy(m_service);
    ASSERT_TRUE(RunUntil([&] { return Server()->EventCount() >= COUNT + 1; }));
    RunSeconds(5);

    std::map<std::string, int> arrivals;
    const auto server = Server();
    for (const ClientTelemetryBatchProto& batch : server->batches) {
        EXPECT_EQ(batch.TelemetryScopeId, Scope::PRE_AGE_GATE);
        for (const ClientTelemetryRecordProto& record : batch.Events)
            ++arrivals[record.RecordId];
    }
    // Thirty results and one launch give 31 different ids, so nothing was lost. The next check
    // shows that nothing came twice.
    EXPECT_EQ(arrivals.size(), COUNT + 1u);
    EXPECT_THAT(arrivals, Each(testing::Pair(testing::_, 1)));
}

TEST_F(PreLoginTelemetryThreads, OnlyTheNewestHundredRecordsGoOut)
{
    // No frame runs between the calls, so the 101 records wait together, and the one above the
    // limit of 100 is discarded.
    for (int i = 0; i < 101; ++i)
        m_service->RecordAppLaunch();
    EXPECT_EQ(TakeLog(LogLevel::Warning, "1 event have been discarded."), 1);
    ASSERT_TRUE(RunUntilBatches(1));
    EXPECT_EQ(Server()->batches.at(0).Events.size(), 100u);
}

TEST_F(PreLoginTelemetryThreads, ABacklogOfMoreThanOneBatchSendsTheNewest)
{
    // Writes to the folder the service uses, before its first step sets up the recorders, as if an
    // earlier run had left the files.
    PreLoginTelemetryStorage storage(Folders::Cache() / PreLoginTelemetryStorage::FOLDER_NAME);
    for (int file = 0; file < 3; ++file) {
        ClientTelemetryBatchProto batch{.TelemetryScopeId = Scope::PRE_LOGIN};
        for (int i = 0; i < 50; ++i)
            batch.Events.push_back({.RecordId = fmt::format("{}-{}", file, i), .ClientTimestampMs = file * 50 + i});
        // The prefix is made of the scope and the message type, and has to match what the recorder
        // looks for.
        storage.WriteToDisk(batch, "PRE_LOGIN-PreLoginTrackingPandexproto");
    }
    m_service->RecordSizzleVideoComplete(false); // The recorders begin with the backlog.
    ASSERT_TRUE(RunUntilBatches(2));
    // Of 150 stored records 100 fit into a batch, so the 50 of file 0 go. The batch then begins
    // with "1-0" and ends with "2-49".
    EXPECT_EQ(TakeLog(LogLevel::Warning, "50 event(s) have been discarded."), 1);
    const ClientTelemetryBatchProto& backlog = Server()->batches.at(0);
    ASSERT_EQ(backlog.Events.size(), 100u);
    EXPECT_EQ(backlog.Events.front().RecordId, "1-0");
    EXPECT_EQ(backlog.Events.back().RecordId, "2-49");
    // The new step is not added to the full backlog but follows in a batch of its own.
    EXPECT_EQ(Server()->batches.at(1).Events.size(), 1u);
}

/// Ends every request as the transport ends one whose wait was cancelled: it completes with the cancellation.
struct CancellingTransport final : IPreLoginRpcManager {
    void Send(Protocol::AnyMessage batch, const Protocol::MessageType&, Completion completion,
              Quarnix::CancellationTokenPtr, uint64_t) override
    {
        ++requests;
        sentEvents.push_back(batch.As<ClientTelemetryBatchProto>().Events.size());
        // Completes inside Send, before the caller gets control back, with an empty reply and the
        // cancellation as its error.
        completion({}, std::make_exception_ptr(CancelledError("The operation was canceled.")));
    }

    int requests = 0;
    std::vector<size_t> sentEvents; ///< The records of each request's batch.
};

TEST_F(PreLoginTelemetryThreads, ACancelledUploadWarnsOfNothingAndItsBatchGoesOutWithTheNext)
{
    // Declared before the recorder, so it outlives the recorder that sends through it.
    CancellingTransport transport;
    const auto recorder = PreLoginTelemetryRecorder::Create(
        Ref<IPreLoginRpcManager>(&transport),
        std::make_shared<PreLoginTelemetryStorage>(Folders::Cache() / PreLoginTelemetryStorage::FOLDER_NAME),
        Scope::PRE_LOGIN, "PreLoginTrackingPandexproto");
    // An empty message is enough, as the test counts records and never reads what is in them.
    const Bytes wrapper = PreLoginTrackingPandexproto().ToBytes();
    for (int upload = 1; upload <= 2; ++upload) {
        recorder->RecordEvent(wrapper, upload, Scope::PRE_LOGIN);
        recorder->Flush(Scope::PRE_LOGIN);
        ASSERT_TRUE(RunUntil([&] { return transport.requests == upload; }));
        // Leaves time for the file to be dealt with after the completion, so that the count below
        // is settled.
        RunSeconds(0.5);
        // One file holds every record so far: the upload that was let go left its file to the next one.
        EXPECT_EQ(StoredFiles().size(), 1u) << upload;
    }
    EXPECT_THAT(transport.sentEvents, ElementsAre(1u, 2u)) << "the second upload carries the first's record too";
    // A cancellation is no failure of the upload, so the log must stay free of the warning that
    // other errors cause.
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Failed to upload pre-login telemetry"), 0);
}

TEST(AgeClassTest, CountsWholeYearsByTheLocalDate)
{
    const DateTime today(2026, 6, 15, 18, 30);
    // Each pair lies on either side of a birthday. Born on 15 June 2013, the player turns 13 today
    // and is "U18", and born a day later is still 12 and "U13". The label ">18" includes those who
    // turn 18 today. The hour of the day plays no part.
    const std::pair<DateTime, const char*> cases[] = {
        {DateTime(2013, 6, 15), "U18"}, {DateTime(2013, 6, 16), "U13"}, {DateTime(2008, 6, 15), ">18"},
        {DateTime(2008, 6, 16), "U18"}, {DateTime(2026, 1, 1), "U13"},  {DateTime(1950, 2, 28), ">18"},
    };
    for (const auto& [dob, expected] : cases)
        EXPECT_EQ(PreLoginTelemetryService::AgeClass(dob, today), expected) << dob.ToString("o");
}

class PreLoginStorageTest : public EngineTest {};

TEST_F(PreLoginStorageTest, BacklogBeyondOneBatchKeepsTheNewestAndDamagedFilesAreDropped)
{
    const std::filesystem::path folder = Folder() / "store";
    const auto storage = std::make_shared<PreLoginTelemetryStorage>(folder);
    const std::string prefix = "PRE_LOGIN-PreLoginTrackingPandexproto";
    for (int file = 0; file < 3; ++file) {
        ClientTelemetryBatchProto batch{.TelemetryScopeId = Scope::PRE_LOGIN};
        for (int i = 0; i < 50; ++i)
            batch.Events.push_back({.RecordId = fmt::format("{}-{}", file, i), .ClientTimestampMs = file * 50 + i});
        ASSERT_TRUE(storage->WriteToDisk(batch, prefix));
    }
    // The name fits the prefix, so the store picks this file up, but its bytes cannot be parsed as
    // a batch.
    Files::WriteText(folder / (prefix + "-1-99.dat"), "\xff\xff\xff");
    Files::WriteText(folder / "PRE_AGE_GATE-PreAgeGateTrackingPandexproto-1-1.dat", "kept");

    const auto batches = storage->PopTelemetryFromDisk(prefix);
    // The damaged file adds a warning and no batch, and does not keep the three good ones from
    // being read.
    EXPECT_EQ(batches.size(), 3u);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Failed to load saved telemetry: " + prefix + "-1-99.dat"), 1);
    // Popping removes the files it takes, the damaged one included. The file with the other prefix
    // is never opened, so its unreadable content does no harm and it stays.
    EXPECT_THAT(Files::List(folder), ElementsAre(folder / "PRE_AGE_GATE-PreAgeGateTrackingPandexproto-1-1.dat"));
    // Deleting a file that is not there is reported through the result and does not throw.
    EXPECT_FALSE(storage->Delete("missing.dat"));
}

} // namespace
} // namespace Tavro
