#include "engine/base/Files.h"
#include "engine/runtime/Time.h"
#include "platform/telemetry/TelemetryFileManager.h"
#include "platform/telemetry/TelemetryRecorderUtilities.h"
#include "platform/telemetry/TelemetryUploader.h"
#include "tests/platform/telemetry/TelemetryTest.h"

namespace Veltrix::Platform::Analytics::Telemetry {
namespace {

namespace Downloader = ClientTelemetrySettingsDownloader;
using Scope = TelemetryScopeId;
using Quarnix::RpcStatus;

class UploaderTest : public TelemetryTest {
protected:
    UploaderTest()
    {
        auth.SetConnected(true);
        Downloader::Initialize(&rpc, &auth, nullptr, nullptr, true);
        Settle();
        rpc.sent.clear();
    }

    TelemetryUploader& MakeUploader()
    {
        files = std::make_shared<TelemetryFileManager>(DataFolder().string());
        uploader.emplace(&rpc, &auth, files, std::vector<std::shared_ptr<ITelemetryFileManager>>{});
        return *uploader;
    }

    static ClientTelemetryRecordProto Record(size_t bytes = 10)
    {
        return TelemetryRecorderUtilities::CreateTelemetryRecordProto(Bytes(bytes, 7), 1);
    }

    std::vector<std::string> StoredFiles() const
    {
        std::vector<std::string> names;
        for (const auto& file : Files::List(DataFolder()))
            names.push_back(file.filename().string());
        return names;
    }

    int StoredEvents()
    {
        int count = 0;
        for (const auto& file : Files::List(DataFolder())) {
            if (TelemetryFileManager::IsTelemetryFileName(file.filename().string(), ""))
                count += static_cast<int>(ClientTelemetryBatchProto::Parse(Files::Read(file)).Events.size());
        }
        return count;
    }

    int UploadedEvents()
    {
        int count = 0;
        for (const auto& batch : rpc.Pending<ClientTelemetryBatchProto>(COLLECT))
            count += static_cast<int>(batch.Events.size());
        return count;
    }

    std::shared_ptr<TelemetryFileManager> files;
    std::optional<TelemetryUploader> uploader;
};

TEST_F(UploaderTest, KeepsTheSizeOfTheOpenBatchesAsTheyGrow)
{
    TelemetryUploader& up = MakeUploader();
    for (size_t size : {10u, 200u, 20'000u})
        up.AddEvent(Record(size), Scope::GAME);
    up.AddEvent(Record(), Scope::COMMON);
    ClientTelemetryBatchProto game = TelemetryUploader::CreateEnvelope(Scope::GAME);
    ClientTelemetryBatchProto common = TelemetryUploader::CreateEnvelope(Scope::COMMON);
    up.Flush();
    Settle();
    const auto sent = rpc.Pending<ClientTelemetryBatchProto>(COLLECT);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(up.TotalEnvelopeSize(), int64_t(game.CalculateSize() + common.CalculateSize()));
    EXPECT_EQ(up.TotalBatchSize(), 0);
    // Measured again from scratch, the batches had the size the uploader had counted.
    up.AddEvent(Record(5), Scope::GAME);
    game.Events.push_back(Record(5));
    EXPECT_EQ(up.TotalEnvelopeSize(), int64_t(game.CalculateSize() + common.CalculateSize()));
    EXPECT_EQ(sent[0].TelemetryScopeId, Scope::GAME);
    EXPECT_EQ(sent[0].Events.size(), 3u);
    EXPECT_EQ(sent[0].ApiVersion, "1");
}

TEST_F(UploaderTest, FlushesWhenTheSizeOrTheTimeIsPast)
{
    TelemetryUploader& up = MakeUploader();
    up.AddEvent(Record(199'000), Scope::GAME);
    up.ConditionalFlush();
    Settle();
    EXPECT_EQ(rpc.Count(COLLECT), 0);
    up.AddEvent(Record(1'000), Scope::GAME);
    up.ConditionalFlush();
    Settle();
    EXPECT_EQ(rpc.Count(COLLECT), 1);

    up.AddEvent(Record(), Scope::GAME);
    RunSeconds(499);
    up.ConditionalFlush();
    Settle();
    EXPECT_EQ(rpc.Count(COLLECT), 1);
    RunSeconds(2);
    up.ConditionalFlush();
    Settle();
    EXPECT_EQ(rpc.Count(COLLECT), 2);
}

TEST_F(UploaderTest, APausedUploaderStoresAndAResumedOneSendsOnce)
{
    TelemetryUploader& up = MakeUploader();
    up.ConditionalFlush(); // The first pass while connected.
    up.AddEvent(Record(), Scope::GAME);
    up.AddEvent(Record(), Scope::COMMON);
    up.Pause();
    up.Flush();
    Settle();
    EXPECT_EQ(rpc.Count(COLLECT), 0);
    EXPECT_EQ(StoredFiles().size(), 2u);

    up.Resume();
    up.ConditionalFlush();
    up.ConditionalFlush(); // A second pass while the first is out sends nothing more.
    Settle();
    EXPECT_EQ(rpc.Count(COLLECT), 2);
    EXPECT_EQ(StoredFiles().size(), 2u); // Kept until the server took them.
    rpc.Answer(COLLECT, RpcStatus::Success);
    EXPECT_TRUE(StoredFiles().empty());
}

TEST_F(UploaderTest, KeepsWhatTheServerDidNotTake)
{
    TelemetryUploader& up = MakeUploader();
    up.ConditionalFlush();
    up.AddEvent(Record(), Scope::GAME);
    up.Flush();
    Settle();
    rpc.Answer(COLLECT, RpcStatus::ServerError);
    Settle();
    EXPECT_EQ(StoredEvents(), 1);
    EXPECT_EQ(log->Count("[CTEL_PLAT-ERR@OnRpcComplete] [Flush]: Rpc upload error status: ServerError"), 1);
    TakeErrors("Rpc upload error status");

    up.ConditionalFlush(); // The write asked for a pass.
    Settle();
    ASSERT_EQ(UploadedEvents(), 1);
    rpc.Answer(COLLECT, RpcStatus::CancelledRequest);
    Settle();
    EXPECT_EQ(StoredEvents(), 1); // Still the one file, not a second copy.
    EXPECT_EQ(StoredFiles().size(), 1u);
}

TEST_F(UploaderTest, KeepsWhatTheTransportRefusedToSend)
{
    TelemetryUploader& up = MakeUploader();
    up.ConditionalFlush();
    Settle();
    rpc.refuses = true;
    up.AddEvent(Record(), Scope::GAME);
    up.Flush();
    Settle();
    EXPECT_EQ(StoredEvents(), 1); // The fresh batch went to a file.

    up.ConditionalFlush(); // Read back, and refused once more.
    Settle();
    EXPECT_EQ(StoredEvents(), 1);
    rpc.refuses = false;
    up.ConditionalFlush(); // The stored batch is read back again.
    Settle();
    EXPECT_EQ(UploadedEvents(), 1);
    rpc.Answer(COLLECT, RpcStatus::Success);
    Settle();
    EXPECT_EQ(StoredEvents(), 0);
}

TEST_F(UploaderTest, AMinorsBatchesAreDeletedAndNeverSent)
{
    TelemetryUploader& up = MakeUploader();
    const ClientTelemetryBatchProto stored = TelemetryUploader::CreateEnvelope(Scope::GAME);
    TelemetryFileManager(DataFolder().string()).WriteToDisk(&stored, "");
    auth.SetMinor(true);
    up.AddEvent(Record(), Scope::GAME);
    up.Flush();
    up.ConditionalFlush();
    Settle();
    EXPECT_EQ(rpc.Count(COLLECT), 0);
    EXPECT_TRUE(StoredFiles().empty());
}

TEST_F(UploaderTest, ASignOutKeepsWhatWasOnItsWay)
{
    TelemetryUploader& up = MakeUploader();
    up.ConditionalFlush();
    up.AddEvent(Record(), Scope::GAME);
    up.Flush();
    auth.SetConnected(false); // Before the send reaches the transport.
    Settle();
    EXPECT_EQ(rpc.Count(COLLECT), 0);
    EXPECT_EQ(StoredEvents(), 1);
    up.ConditionalFlush(); // Signed out: neither sent nor deleted.
    Settle();
    EXPECT_EQ(StoredEvents(), 1);

    auth.SetConnected(true);
    up.ConditionalFlush();
    Settle();
    EXPECT_EQ(UploadedEvents(), 1);
}

TEST_F(UploaderTest, ASettingsChangeNeitherStrandsNorSendsEarly)
{
    TelemetryUploader& up = MakeUploader();
    up.ConditionalFlush();
    ClientTelemetryClientSettingsProto off = UploadingSettings();
    off.IsUploadEnabled = false;
    off.SettingsUpdateIntervalInSec = 300;
    Downloader::UpdateTelemetrySetting(&off);
    up.AddEvent(Record(), Scope::GAME);
    up.Flush();
    Settle();
    EXPECT_EQ(StoredEvents(), 1);

    off.SamplingProbability = 0.5; // An unrelated change.
    Downloader::UpdateTelemetrySetting(&off);
    EXPECT_TRUE(up.DiskUploadNeeded());

    ClientTelemetryClientSettingsProto on = off;
    on.IsUploadEnabled = true;
    Downloader::UpdateTelemetrySetting(&on); // Sends the stored batch at once.
    Settle();
    EXPECT_EQ(UploadedEvents(), 1);
}

TEST_F(UploaderTest, NamesFilesAndStepsAroundClashes)
{
    Time::SetUtcNow(DateTime::FromUnixMilliseconds(1234));
    Time::SetUtcOffset({});
    TelemetryFileManager first(DataFolder().string());
    TelemetryFileManager second(DataFolder().string()); // Its counter starts again.
    const ClientTelemetryBatchProto batch = TelemetryUploader::CreateEnvelope(Scope::GAME);
    ASSERT_TRUE(first.WriteToDisk(&batch, ""));
    ASSERT_TRUE(second.WriteToDisk(&batch, ""));
    ASSERT_TRUE(TelemetryFileManager(DataFolder().string()).WriteToDisk(&batch, ""));
    EXPECT_THAT(StoredFiles(),
                testing::UnorderedElementsAre("_1234_1.dat", "_1234_1.dat(1).dat", "_1234_1.dat(1).dat(2).dat"));
    EXPECT_FALSE(first.WriteToDisk(nullptr, ""));
}

TEST_F(UploaderTest, ReadsBackOnlyItsOwnReadableFiles)
{
    TelemetryFileManager manager(DataFolder().string());
    ClientTelemetryBatchProto batch = TelemetryUploader::CreateEnvelope(Scope::GAME);
    batch.Events.push_back(Record());
    Files::Write(DataFolder() / "_1_1.dat", Bytes{0x0A, 0xFF}); // Cut short.
    Files::Write(DataFolder() / "_2_2.dat", batch.ToBytes());
    Files::Write(DataFolder() / "notes.dat", batch.ToBytes());
    Files::Write(DataFolder() / ".123-0.tmp", batch.ToBytes()); // Still being written.

    const auto stored = manager.PopTelemetryFromDisk("");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].FileName, "_2_2.dat");
    EXPECT_EQ(*stored[0].Batch, batch);
    EXPECT_EQ(TakeLog(Engine::LogLevel::Error, "PopTelemetryFromDisk"), 0); // Through the library's own log only.
    EXPECT_EQ(log->Count("[CTEL_PLAT-ERR@PopTelemetryFromDisk]"), 1);

    manager.Settle("_2_2.dat", true);
    manager.ClearAllDataFromDisk("");
    EXPECT_THAT(StoredFiles(), testing::UnorderedElementsAre(".123-0.tmp", "_1_1.dat.unreadable", "notes.dat"));

    for (const char* name : {"_1_2.dat", "_12_345.dat(1).dat", "p_1_2.dat"})
        EXPECT_EQ(TelemetryFileManager::IsTelemetryFileName(name, name[0] == 'p' ? "p" : ""), true) << name;
    for (const char* name : {"_1_2.dat.unreadable", "_a_2.dat", "_1_2.dat(x).dat", "x_1_2.dat", "_1_2.DAT"})
        EXPECT_FALSE(TelemetryFileManager::IsTelemetryFileName(name, "")) << name;
}

} // namespace
} // namespace Veltrix::Platform::Analytics::Telemetry
