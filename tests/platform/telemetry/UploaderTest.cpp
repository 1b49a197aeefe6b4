/*
 * Drives the uploader against a fake transport and a folder on disk, and checks what is sent, what
 * is stored, and when stored batches go out again. AddEvent fills one open batch for each scope,
 * Flush hands the open batches on, and ConditionalFlush flushes by size or age and also reads
 * stored files back. Sends and writes finish in the background, so the tests run Settle before
 * they look at requests or files. The clock moves only when a test moves it, which makes the waits
 * between retries exact. Requests stay pending until a test answers them, and the status it picks
 * decides whether a batch is deleted, kept or dropped.
 */
#include "engine/base/Files.h"
#include "engine/runtime/RetryWait.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Workers.h"
#include "platform/telemetry/TelemetryFileManager.h"
#include "platform/telemetry/TelemetryRecorderUtilities.h"
#include "platform/telemetry/TelemetryUploader.h"
#include "tests/platform/telemetry/TelemetryTest.h"

#include <cstring>
#include <future>
#include <numeric>

namespace Veltrix::Platform::Analytics::Telemetry {
namespace {

namespace Downloader = ClientTelemetrySettingsDownloader;
using Scope = TelemetryScopeId;
using Quarnix::RpcStatus;

/// A folder whose first read-back pass is overtaken by a fallback write: the write waits until the pass has listed
/// the folder, and lands before the pass returns.
class OvertakenReadBack final : public ITelemetryFileManager {
public:
    explicit OvertakenReadBack(const std::filesystem::path& folder)
        : m_files(folder.string())
    {
    }

    void ClearAllDataFromDisk(const std::string& filePrefix) override { m_files.ClearAllDataFromDisk(filePrefix); }
    // The folder is listed first, and only then is the waiting write released. Its file is
    // therefore missing from the returned batches although it is on disk by the time the caller
    // gets them.
    std::vector<StoredTelemetry> PopTelemetryFromDisk(const std::string& filePrefix) override
    {
        std::vector<StoredTelemetry> batches = m_files.PopTelemetryFromDisk(filePrefix);
        // The exchange returns the old value, so only the first pass enters. A second set_value on
        // the same promise would throw.
        if (!std::exchange(m_hasListed, true)) {
            m_listed.set_value();
            // Holds the pass open until the released write has finished. The write has to run on a
            // worker: on this thread it would wait for a promise that only this thread fulfils.
            EXPECT_TRUE(Workers::WaitUntilIdle());
        }
        return batches;
    }
    bool WriteToDisk(const ClientTelemetryBatchProto* telemetryToFlush, const std::string& filePrefix) override
    {
        // Blocks until the first pass has listed the folder. Later writes go straight through,
        // since the future stays ready.
        m_listedSeen.wait();
        return m_files.WriteToDisk(telemetryToFlush, filePrefix);
    }
    void Settle(const std::string& fileName, bool isDone) override { m_files.Settle(fileName, isDone); }

private:
    TelemetryFileManager m_files;
    bool m_hasListed = false; ///< Main thread.
    std::promise<void> m_listed;
    // Shared, so that more than one write can wait on it. It is initialized from m_listed and has
    // to be declared after it.
    std::shared_future<void> m_listedSeen = m_listed.get_future().share();
};

class UploaderTest : public TelemetryTest {
protected:
    // Connects before the downloader is initialized, then lets that work finish and drops the
    // requests it made, so that a test sees only its own.
    UploaderTest()
    {
        auth.SetConnected(true);
        Downloader::Initialize(&rpc, &auth, nullptr, nullptr, true);
        Settle();
        rpc.sent.clear();
    }

    // Builds a new uploader on the test's folder. A second call destroys the first uploader, and
    // with it the reference returned earlier.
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

    // Lists names without any filter, so an empty result means that nothing at all is left, not
    // even a renamed or foreign file.
    std::vector<std::string> StoredFiles() const
    {
        std::vector<std::string> names;
        for (const auto& file : Files::List(DataFolder()))
            names.push_back(file.filename().string());
        return names;
    }

    // Counts events rather than files, and passes over names that are not telemetry files. It
    // reads the disk directly, so pending writes have to be settled first.
    int StoredEvents()
    {
        int count = 0;
        for (const auto& file : Files::List(DataFolder())) {
            if (TelemetryFileManager::IsTelemetryFileName(file.filename().string(), ""))
                count += static_cast<int>(ClientTelemetryBatchProto::Parse(Files::Read(file)).Events.size());
        }
        return count;
    }

    // Counts the events in requests that are still unanswered. Once a request is answered its
    // events drop out, while rpc.Count goes on counting it.
    int UploadedEvents()
    {
        int count = 0;
        for (const auto& batch : rpc.Pending<ClientTelemetryBatchProto>(COLLECT))
            count += static_cast<int>(batch.Events.size());
        return count;
    }

    /// A record that carries its number, for telling which ones arrived.
    static ClientTelemetryRecordProto Numbered(int32_t number, size_t bytes)
    {
        // At least four bytes, so that the number fits. With 10 bytes, the number takes the first
        // four and six filler bytes follow.
        Bytes data(std::max<size_t>(bytes, sizeof number), 7);
        std::memcpy(data.data(), &number, sizeof number);
        return TelemetryRecorderUtilities::CreateTelemetryRecordProto(data, 1);
    }

    // Expects records made by Numbered, as it reads the first four bytes of each. Sorting makes
    // the order of batches irrelevant, and duplicates stay in, so an event that was sent twice
    // shows up as a repeated number.
    static std::vector<int32_t> Numbers(const std::vector<ClientTelemetryBatchProto>& batches)
    {
        std::vector<int32_t> numbers;
        for (const auto& batch : batches) {
            for (const auto& record : batch.Events) {
                int32_t number = 0;
                std::memcpy(&number, record.EncodedMessage.data(), sizeof number);
                numbers.push_back(number);
            }
        }
        std::ranges::sort(numbers);
        return numbers;
    }

    // Parses every file whatever its name, unlike StoredEvents, so it suits only a folder that
    // holds nothing but batches.
    std::vector<ClientTelemetryBatchProto> StoredBatches() const
    {
        std::vector<ClientTelemetryBatchProto> batches;
        for (const auto& file : Files::List(DataFolder()))
            batches.push_back(ClientTelemetryBatchProto::Parse(Files::Read(file)));
        return batches;
    }

    uint64_t BytesOnDisk() const
    {
        uint64_t bytes = 0;
        for (const auto& file : Files::List(DataFolder()))
            bytes += Files::Size(file);
        return bytes;
    }

    // Totals over the events of one run. The disk figure is the highest of the sizes measured
    // after each event's answers were handled.
    struct FailingRun {
        int requests = 0;
        uint64_t mostBytesOnDisk = 0;
    };

    // The run numbers its events 0 to 999, which leaves 1,000 free for the event that Heal adds.
    static constexpr int32_t EVENTS = 1'000;
    /// So that the events' batches overflow the folder's limit five times over.
    static constexpr size_t EVENT_BYTES = TelemetryFileManager::MAX_STORED_BYTES * 5 / EVENTS;

    /// Every event flushed as it comes, as forced ones are, two seconds apart, and every upload answered with the
    /// status. Stops early once past the bounds, which a growing backlog would pass by far.
    FailingRun RunAgainstAFailingServer(RpcStatus status, int mostRequests)
    {
        TelemetryUploader& up = MakeUploader();
        FailingRun run;
        for (int32_t event = 0; event < EVENTS; ++event) {
            up.AddEvent(Numbered(event, EVENT_BYTES), Scope::GAME);
            up.ConditionalFlush();
            // Forces the new event out even when the pass before it found neither the size nor the
            // time reached.
            up.Flush();
            Settle();
            // Adds the number of requests answered, which exceeds one when a pass has sent stored
            // batches besides the new event.
            run.requests += rpc.Answer(COLLECT, status);
            rpc.sent.clear();
            // A lost upload is written to disk after its answer, so the folder is measured only
            // once that work is done.
            Settle();
            run.mostBytesOnDisk = std::max(run.mostBytesOnDisk, BytesOnDisk());
            // The values past the bounds are returned as they are, and the caller's expectations
            // then fail on them.
            if (run.requests > mostRequests || run.mostBytesOnDisk > TelemetryFileManager::MAX_STORED_BYTES)
                break;
            Time::SetUtcNow(Time::UtcNow().AddSeconds(2));
        }
        TakeErrors("Rpc upload error status");
        return run;
    }

    /// The server takes every upload again: the numbers that it got from the next event's pass and flush.
    std::vector<int32_t> Heal()
    {
        // One second beyond the longest wait, so that the pause has run out however many failures
        // came before.
        Time::SetUtcNow(Time::UtcNow().AddSeconds(RetryWait::LONGEST_WAIT_SECONDS + 1));
        uploader->AddEvent(Numbered(EVENTS, 10), Scope::GAME);
        uploader->ConditionalFlush();
        uploader->Flush();
        Settle();
        // Has to be read before the answer, which takes the requests out of the pending ones.
        std::vector<int32_t> received = Numbers(rpc.Pending<ClientTelemetryBatchProto>(COLLECT));
        rpc.Answer(COLLECT, RpcStatus::Success);
        Settle();
        return received;
    }

    std::shared_ptr<TelemetryFileManager> files;
    // Empty until MakeUploader is called, which Heal relies on having happened.
    std::optional<TelemetryUploader> uploader;
};

TEST_F(UploaderTest, KeepsTheSizeOfTheOpenBatchesAsTheyGrow)
{
    TelemetryUploader& up = MakeUploader();
    // As protobuf lengths, 10, 200 and 20,000 take one, two and three bytes, so a count that
    // assumed a fixed overhead for each event would drift.
    for (size_t size : {10u, 200u, 20'000u})
        up.AddEvent(Record(size), Scope::GAME);
    up.AddEvent(Record(), Scope::COMMON);
    ClientTelemetryBatchProto game = TelemetryUploader::CreateEnvelope(Scope::GAME);
    ClientTelemetryBatchProto common = TelemetryUploader::CreateEnvelope(Scope::COMMON);
    up.Flush();
    Settle();
    const auto sent = rpc.Pending<ClientTelemetryBatchProto>(COLLECT);
    ASSERT_EQ(sent.size(), 2u);
    // After the flush both scopes have an open batch without events: the envelopes still have a
    // size, and the events' total is back to zero.
    EXPECT_EQ(up.TotalEnvelopeSize(), int64_t(game.CalculateSize() + common.CalculateSize()));
    EXPECT_EQ(up.TotalBatchSize(), 0);
    // Measured again from scratch, the batches had the size the uploader had counted.
    up.AddEvent(Record(5), Scope::GAME);
    // The same record goes into a local copy of the open batch, whose size is then computed in
    // full and compared with the uploader's running count.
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
    // Brings the payloads to 200,000 bytes. The first 199,000 stayed in the open batch, so the
    // limit lies between the two sizes.
    up.AddEvent(Record(1'000), Scope::GAME);
    up.ConditionalFlush();
    Settle();
    EXPECT_EQ(rpc.Count(COLLECT), 1);

    up.AddEvent(Record(), Scope::GAME);
    // A small batch goes out by age alone: not yet after 499 seconds, but after 501.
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
    // One file for each of the two scopes.
    EXPECT_EQ(StoredFiles().size(), 2u);

    up.Resume();
    up.ConditionalFlush();
    up.ConditionalFlush(); // A second pass while the first is out sends nothing more.
    Settle();
    EXPECT_EQ(rpc.Count(COLLECT), 2);
    EXPECT_EQ(StoredFiles().size(), 2u); // Kept until the server took them.
    rpc.Answer(COLLECT, RpcStatus::Success);
    // Checked without another Settle, so the files have to be gone as soon as the answer is
    // handled.
    EXPECT_TRUE(StoredFiles().empty());
}

TEST_F(UploaderTest, AFallbackWriteThatLandsDuringAReadBackPassIsSentByTheNext)
{
    // Built here rather than by MakeUploader, because it needs the folder that holds the write
    // back.
    TelemetryUploader up(&rpc, &auth, std::make_shared<OvertakenReadBack>(DataFolder()), {});
    up.AddEvent(Record(), Scope::GAME);
    up.Pause();
    up.Flush();
    up.Resume();
    up.ConditionalFlush(); // The first pass while connected finds the folder still empty.
    Settle();
    // The pass must not clear the mark when it ends, or the file that landed after the listing
    // would lie there with nothing asking for it.
    EXPECT_TRUE(up.DiskUploadNeeded());
    up.ConditionalFlush();
    Settle();
    EXPECT_EQ(UploadedEvents(), 1);
}

TEST_F(UploaderTest, KeepsWhatWasLostOnTheWayAndDropsWhatTheServerRefused)
{
    TelemetryUploader& up = MakeUploader();
    // Uses up the first pass while connected, so that the passes below come from the failures
    // alone.
    up.ConditionalFlush();
    up.AddEvent(Record(), Scope::GAME);
    up.Flush();
    Settle();
    rpc.Answer(COLLECT, RpcStatus::CancelledRequest);
    Settle();
    EXPECT_EQ(StoredEvents(), 1);

    // The events uploaded by a pass after that long.
    const auto passAfter = [&](double seconds) {
        // Moves the clock first, so the result tells whether the wait had run out by then.
        RunSeconds(seconds);
        up.ConditionalFlush();
        Settle();
        return UploadedEvents();
    };
    EXPECT_EQ(passAfter(0), 0); // The write asked for a pass, which waits.
    // Asserted, because the answer below needs a pending request.
    ASSERT_EQ(passAfter(RetryWait::FIRST_WAIT_SECONDS), 1);
    rpc.Answer(COLLECT, RpcStatus::NoRetriesError); // Never answered: kept again.
    Settle();
    EXPECT_EQ(StoredEvents(), 1); // Still the one file, not a second copy.
    EXPECT_EQ(StoredFiles().size(), 1u);

    EXPECT_EQ(passAfter(RetryWait::FIRST_WAIT_SECONDS), 0); // The second wait is twice as long.
    ASSERT_EQ(passAfter(RetryWait::FIRST_WAIT_SECONDS), 1);
    rpc.Answer(COLLECT, RpcStatus::ServerError);
    Settle();
    EXPECT_EQ(log->Count("[CTEL_PLAT-ERR@OnRpcComplete] [Flush]: Rpc upload error status: ServerError"), 1);
    EXPECT_TRUE(StoredFiles().empty()); // Refused, it is not sent again.

    up.AddEvent(Record(), Scope::GAME);
    up.Flush();
    Settle();
    rpc.Answer(COLLECT, RpcStatus::AccessSuspended);
    up.ConditionalFlush();
    Settle();
    EXPECT_TRUE(StoredFiles().empty());
    // The first upload, the two passes that sent the stored file, and the second event's upload
    // make four. The suspended one was not tried again.
    EXPECT_EQ(rpc.Count(COLLECT), 4);
    TakeErrors("Rpc upload error status");
}

TEST_F(UploaderTest, AServerThatRefusesEveryUploadCostsOneRequestAnEventAndNoDisk)
{
    // With the bound at EVENTS, a single retry is enough to push the count past it and end the
    // run.
    const FailingRun run = RunAgainstAFailingServer(RpcStatus::ActionError, EVENTS);
    EXPECT_EQ(run.requests, EVENTS);
    EXPECT_EQ(run.mostBytesOnDisk, 0u);
    // Event 1,000 is the one Heal adds itself; a number below that would be a refused event that
    // had been kept.
    EXPECT_THAT(Heal(), testing::ElementsAre(EVENTS)); // Nothing refused comes back.
    EXPECT_TRUE(StoredFiles().empty());
}

TEST_F(UploaderTest, ATransportThatLosesEveryUploadKeepsTheNewestWithinTheLimitAndSendsThemAfterWaits)
{
    // Each event's own upload, and a pass over the files at most after each wait: a few doublings, then one for each
    // longest wait of the run's 2,000 seconds.
    constexpr int PASSES = 6 + 2 * EVENTS / static_cast<int>(RetryWait::LONGEST_WAIT_SECONDS) + 2;
    // EVENT_BYTES is 5/1,000 of the limit, so about 200 payloads fit. A file also holds its
    // envelope, which makes this an upper bound.
    constexpr int FILES_KEPT = static_cast<int>(TelemetryFileManager::MAX_STORED_BYTES / EVENT_BYTES);
    // Each event's own request, plus at most every kept file again in each pass.
    const FailingRun run = RunAgainstAFailingServer(RpcStatus::NoRetriesError, EVENTS + PASSES * FILES_KEPT);
    EXPECT_LE(run.requests, EVENTS + PASSES * FILES_KEPT);
    EXPECT_LE(run.mostBytesOnDisk, TelemetryFileManager::MAX_STORED_BYTES);
    // Files are dropped through most of the run, but the message is logged once, not for each
    // file.
    EXPECT_EQ(log->Count("dropping the oldest"), 1);

    // What was kept is the newest, and all of it arrives once the server is back, each event once.
    EXPECT_GT(BytesOnDisk(), TelemetryFileManager::MAX_STORED_BYTES - 2 * EVENT_BYTES);
    const std::vector<int32_t> kept = Numbers(StoredBatches());
    ASSERT_FALSE(kept.empty());
    // One place more for Heal's own event. With 198 events kept, the numbers run from 802 to
    // 1,000, which is 199 in all.
    std::vector<int32_t> newest(kept.size() + 1);
    std::iota(newest.begin(), newest.end(), EVENTS - static_cast<int32_t>(kept.size()));
    // Both lists are sorted, so a gap, an older event or a repeated one makes them differ.
    EXPECT_EQ(Heal(), newest);
    EXPECT_TRUE(StoredFiles().empty());
}

TEST_F(UploaderTest, KeepsWhatTheTransportRefusedToSend)
{
    TelemetryUploader& up = MakeUploader();
    up.ConditionalFlush();
    Settle();
    // The send itself is turned down here, so no answer ever arrives to trigger the fallback.
    rpc.refuses = true;
    up.AddEvent(Record(), Scope::GAME);
    up.Flush();
    Settle();
    EXPECT_EQ(StoredEvents(), 1); // The fresh batch went to a file.

    RunSeconds(RetryWait::FIRST_WAIT_SECONDS);
    up.ConditionalFlush(); // Read back, and refused once more.
    Settle();
    EXPECT_EQ(StoredEvents(), 1);
    rpc.refuses = false;
    // The second refusal doubled the wait, so one first wait would not be enough.
    RunSeconds(2 * RetryWait::FIRST_WAIT_SECONDS);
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
    // Written through a separate manager before the age is known, so that there is a stored batch
    // to delete as well as an open one.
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
    // The clock has not moved since the sign-out, so the stored batch goes out at once on
    // reconnecting, without a retry wait.
    up.ConditionalFlush();
    Settle();
    EXPECT_EQ(UploadedEvents(), 1);
}

TEST_F(UploaderTest, OnlyASettingsChangeThatSwitchesUploadingOnSendsTheStoredBatchesAndAnyOtherClearsTheirMark)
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
    // With uploading switched off, the flush writes the batch to a file instead of sending it.
    EXPECT_EQ(StoredEvents(), 1);

    off.SamplingProbability = 0.5; // An unrelated change.
    Downloader::UpdateTelemetrySetting(&off);
    // Uploading was off before and after this change, so the mark is cleared while the file stays.
    EXPECT_FALSE(up.DiskUploadNeeded());
    EXPECT_EQ(StoredEvents(), 1) << "kept for later";

    // Differs from the previous settings in the upload switch alone, so nothing else can have
    // caused the send.
    ClientTelemetryClientSettingsProto on = off;
    on.IsUploadEnabled = true;
    Downloader::UpdateTelemetrySetting(&on); // Sends the stored batch at once.
    Settle();
    EXPECT_EQ(UploadedEvents(), 1);
}

TEST_F(UploaderTest, NamesFilesAndStepsAroundClashes)
{
    // The time is part of the file name, so clock and offset are fixed to make the names
    // predictable.
    Time::SetUtcNow(DateTime::FromUnixMilliseconds(1234));
    Time::SetUtcOffset({});
    TelemetryFileManager first(DataFolder().string());
    TelemetryFileManager second(DataFolder().string()); // Its counter starts again.
    const ClientTelemetryBatchProto batch = TelemetryUploader::CreateEnvelope(Scope::GAME);
    ASSERT_TRUE(first.WriteToDisk(&batch, ""));
    ASSERT_TRUE(second.WriteToDisk(&batch, ""));
    ASSERT_TRUE(TelemetryFileManager(DataFolder().string()).WriteToDisk(&batch, ""));
    // Each manager starts counting at 1, so all three want _1234_1.dat. The second appends
    // (1).dat, and the third finds that taken too and appends (2).dat to the longer name.
    EXPECT_THAT(StoredFiles(),
                testing::UnorderedElementsAre("_1234_1.dat", "_1234_1.dat(1).dat", "_1234_1.dat(1).dat(2).dat"));
    // A missing batch is reported by the result, not by an exception.
    EXPECT_FALSE(first.WriteToDisk(nullptr, ""));
}

TEST_F(UploaderTest, ReadsBackOnlyItsOwnReadableFiles)
{
    TelemetryFileManager manager(DataFolder().string());
    ClientTelemetryBatchProto batch = TelemetryUploader::CreateEnvelope(Scope::GAME);
    batch.Events.push_back(Record());
    Files::Write(DataFolder() / "_1_1.dat", Bytes{0x0A, 0xFF}); // Cut short.
    Files::Write(DataFolder() / "_2_2.dat", batch.ToBytes());
    // The content would parse, so only the name keeps this file from being read.
    Files::Write(DataFolder() / "notes.dat", batch.ToBytes());
    Files::Write(DataFolder() / ".123-0.tmp", batch.ToBytes()); // Still being written.

    const auto stored = manager.PopTelemetryFromDisk("");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].FileName, "_2_2.dat");
    EXPECT_EQ(*stored[0].Batch, batch);
    EXPECT_EQ(TakeLog(Engine::LogLevel::Error, "PopTelemetryFromDisk"), 0); // Through the library's own log only.
    EXPECT_EQ(log->Count("[CTEL_PLAT-ERR@PopTelemetryFromDisk]"), 1);

    // Settling as done deletes the file that was read. Of the other three, the clear-out touches
    // neither the unfinished nor the foreign one, and the unreadable one was already renamed out
    // of its reach.
    manager.Settle("_2_2.dat", true);
    manager.ClearAllDataFromDisk("");
    EXPECT_THAT(StoredFiles(), testing::UnorderedElementsAre(".123-0.tmp", "_1_1.dat.unreadable", "notes.dat"));

    for (const char* name : {"_1_2.dat", "_12_345.dat(1).dat", "p_1_2.dat"})
        EXPECT_EQ(TelemetryFileManager::IsTelemetryFileName(name, name[0] == 'p' ? "p" : ""), true) << name;
    // In turn: a further ending, a letter in place of a number, a clash suffix without a number, a
    // prefix that was not asked for, and an ending in capitals.
    for (const char* name : {"_1_2.dat.unreadable", "_a_2.dat", "_1_2.dat(x).dat", "x_1_2.dat", "_1_2.DAT"})
        EXPECT_FALSE(TelemetryFileManager::IsTelemetryFileName(name, "")) << name;
}

} // namespace
} // namespace Veltrix::Platform::Analytics::Telemetry
