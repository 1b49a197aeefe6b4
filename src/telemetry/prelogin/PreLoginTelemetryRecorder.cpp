/*
 * Collects events recorded before the login, uploads them in batches and keeps each batch in a
 * file until the server answers. RecordEvent queues an event and restarts a timer; the timer or
 * Flush leads to Upload, which merges the queue with batches left on disk, writes the result to a
 * new file and posts Send to the main thread. OnSent then removes the file or leaves it for a
 * later upload. The count of running requests links the two ends: files are read back only while
 * it is zero.
 */
#include "telemetry/prelogin/PreLoginTelemetryRecorder.h"

#include "core/api/rpc/IPreLoginRpcManager.h"
#include "engine/base/Log.h"
#include "platform/telemetry/TelemetryRecorderUtilities.h"
#include "protocol/platform/ClientTelemetryPlatform.h"
#include "telemetry/api/prelogin/IPreLoginTelemetryStorage.h"

#include <algorithm>

namespace Tavro {

namespace Telemetry = Veltrix::Platform::Analytics::Telemetry;
using Telemetry::ClientTelemetryResponseProto;

namespace {

/// The largest reply that a batch can get: its counts at their widest, and a result for every record, naming the
/// record and its event's type. A server that sends more is refused before the reply fills the memory.
uint64_t MaxReplyBytes(const PreLoginTelemetryRecorder::Batch& batch, const std::string& typeName)
{
    // In protobuf's variable-length encoding a negative int32 or enumeration value takes ten
    // bytes, more than any positive one, so -1 gives the upper bound for each number.
    ClientTelemetryResponseProto widest{.Status = static_cast<ClientTelemetryResponseProto::Types::Status>(-1),
                                        .RowsWritten = -1,
                                        .NonretryableFailures = -1};
    for (const PreLoginTelemetryRecorder::Record& record : batch.Events)
        widest.RetryableFailures.push_back(
            {.RecordId = record.RecordId,
             .Status = static_cast<Telemetry::ClientTelemetryRecordResult::Types::Status>(-1),
             .TelemetryTypeName = typeName});
    return widest.ToBytes().size();
}

} // namespace

// The first upload starts here and not in the constructor because Upload calls shared_from_this,
// which works only once a shared_ptr owns the recorder. Scope and type name form the file prefix,
// so a later run must pass the same pair to find the files of this one.
std::shared_ptr<PreLoginTelemetryRecorder>
PreLoginTelemetryRecorder::Create(Ref<IPreLoginRpcManager> rpcManager,
                                  std::shared_ptr<IPreLoginTelemetryStorage> storage, TelemetryScopeId scopeId,
                                  std::string_view wrapperTypeName)
{
    auto recorder = std::make_shared<PreLoginTelemetryRecorder>(Token{}, std::move(rpcManager), std::move(storage),
                                                                fmt::format("{}-{}", scopeId, wrapperTypeName),
                                                                std::string(wrapperTypeName));
    // Only the backlog: the events of this run wait for their batch.
    Workers::Run([recorder, scopeId] { recorder->Upload(scopeId, false); });
    return recorder;
}

PreLoginTelemetryRecorder::PreLoginTelemetryRecorder(Token, Ref<IPreLoginRpcManager> rpcManager,
                                                     std::shared_ptr<IPreLoginTelemetryStorage> storage,
                                                     std::string filePrefix, std::string wrapperTypeName)
    : m_rpcManager(std::move(rpcManager))
    , m_telemetryStorage(std::move(storage))
    , m_telemetryFilePrefix(std::move(filePrefix))
    , m_wrapperTypeName(std::move(wrapperTypeName))
{
}

PreLoginTelemetryRecorder::~PreLoginTelemetryRecorder() = default;

void PreLoginTelemetryRecorder::RecordEvent(ByteView encodedWrapper, int64_t timestampMs, TelemetryScopeId scope)
{
    Record record = Telemetry::TelemetryRecorderUtilities::CreateTelemetryRecordProto(encodedWrapper, 1.0);
    // The caller's time of the event; Upload sorts by it and drops the earliest when there are too
    // many.
    record.ClientTimestampMs = timestampMs;
    bool hasDiscarded = false;
    {
        const std::lock_guard lock(m_pendingMutex);
        m_pendingEvents.push_back(std::move(record));
        // Checked after every insertion, so the queue is at most one over the limit and one
        // removal from the front is enough.
        if (m_pendingEvents.size() > MAX_PENDING_EVENT_COUNT) {
            m_pendingEvents.erase(m_pendingEvents.begin());
            hasDiscarded = true;
        }
    }
    // Logged after the lock is released, so that whatever handles the line does not run while
    // m_pendingMutex is held.
    if (hasDiscarded)
        LogWarning("1 event have been discarded.");
    // Each event restarts the wait, so the batch leaves one timeout after the last event, and a
    // steady stream keeps putting it off. The scope of the latest call is the one that the batch
    // gets.
    ScheduleBatch(BATCHING_TIMEOUT_MS, scope);
}

void PreLoginTelemetryRecorder::Flush(TelemetryScopeId scope)
{
    ScheduleBatch(0, scope);
}

void PreLoginTelemetryRecorder::ScheduleBatch(int32_t delayMs, TelemetryScopeId scope)
{
    // Stopped in both cases, so a flush takes the place of a waiting timer and does not add a
    // second upload.
    m_batchRequestTimer.Stop();
    if (delayMs < 1)
        return QueueUpload(scope);
    m_batchRequestTimer.Start(
        [weak = weak_from_this(), scope] {
            // The timer is a member, so a strong reference in its callback would have the recorder
            // keep itself alive. The worker job in QueueUpload holds a strong one instead, because
            // the queued events must still go out.
            if (const auto self = weak.lock())
                self->Upload(scope, true);
        },
        Duration::FromMilliseconds(delayMs));
}

void PreLoginTelemetryRecorder::QueueUpload(TelemetryScopeId scope)
{
    Workers::Run([self = shared_from_this(), scope] { self->Upload(scope, true); });
}

void PreLoginTelemetryRecorder::Upload(TelemetryScopeId scope, bool takesPending)
{
    std::vector<Record> events;
    auto batch = std::make_shared<Batch>();
    std::optional<std::string> fileName;
    {
        // Reading the files, raising the count and writing the new file form one step. Without the
        // lock a second upload could pop the file that this one has just written and send its
        // events twice. m_pendingMutex is taken inside this lock, so no code may take the two in
        // the opposite order.
        const std::lock_guard uploading(m_uploadMutex);
        // While an upload is under way its file must stay where it is.
        if (m_runningRequestCount.load() == 0) {
            // Popping removes the files, so these events must go into the new batch's file below
            // to outlast the run.
            for (Batch& stored : m_telemetryStorage->PopTelemetryFromDisk(m_telemetryFilePrefix))
                std::ranges::move(stored.Events, std::back_inserter(events));
        }
        if (takesPending) {
            // Held only while the queue is moved out, so RecordEvent does not wait for the disk.
            const std::lock_guard lock(m_pendingMutex);
            std::ranges::move(m_pendingEvents, std::back_inserter(events));
            m_pendingEvents.clear();
        }
        // Leaves before the count is raised, since no Send will follow to lower it.
        if (events.empty())
            return;
        // The earliest events must come first for the cut below. Equal times keep their order,
        // stored events ahead of queued ones.
        std::ranges::stable_sort(events, {}, &Record::ClientTimestampMs);
        // Stored and queued events together may exceed the limit. If it were 100, 130 events would
        // give 30, and those at index 30 to 129, the latest, would be sent.
        const size_t discarded = events.size() > MAX_PENDING_EVENT_COUNT ? events.size() - MAX_PENDING_EVENT_COUNT : 0;
        batch->TelemetryScopeId = scope;
        batch->Events.assign(std::make_move_iterator(events.begin() + static_cast<ptrdiff_t>(discarded)),
                             std::make_move_iterator(events.end()));
        batch->ApiVersion = API_VERSION;
        batch->MessageVersion = MESSAGE_VERSION;
        if (discarded > 0)
            LogWarning("{} event(s) have been discarded.", discarded);
        // Raised before the file exists and while the lock is held, so the next Upload already
        // leaves the file alone.
        ++m_runningRequestCount;
        // Without a name the batch is still sent from memory, and OnSent has no file to delete.
        fileName = m_telemetryStorage->WriteToDisk(*batch, m_telemetryFilePrefix);
    }
    // The transport is the main thread's.
    MainThread::Post(Unowned([self = shared_from_this(), batch, fileName] { self->Send(batch, fileName); }));
}

// Each way out has to lower the count exactly once: here when there is no manager, otherwise in
// OnSent. A count that stayed above zero would stop Upload from reading stored files for the rest
// of the run.
void PreLoginTelemetryRecorder::Send(std::shared_ptr<const Batch> batch, std::optional<std::string> fileName)
{
    if (!m_rpcManager) {
        --m_runningRequestCount; // The file stays for the next run.
        return;
    }
    const auto complete = [self = shared_from_this(), fileName](const Protocol::AnyMessage& reply,
                                                                std::exception_ptr error) {
        // The reply is read only when there is no error; the 0 is a filler that OnSent ignores
        // when an error is set.
        const auto status = error ? 0 : static_cast<int32_t>(reply.As<ClientTelemetryResponseProto>().Status);
        self->OnSent(fileName, status, error);
    };
    try {
        m_rpcManager->Send(*batch, ClientTelemetryResponseProto::TYPE, Unowned(complete), nullptr,
                           MaxReplyBytes(*batch, m_wrapperTypeName));
    } catch (const std::exception&) {
        // A send that fails at once ends like one that fails later, with the file kept and the
        // count lowered.
        OnSent(fileName, 0, std::current_exception());
    }
}

void PreLoginTelemetryRecorder::OnSent(const std::optional<std::string>& fileName, int32_t status,
                                       std::exception_ptr error)
{
    if (error) {
        // After a transport failure the file stays, and goes out with a later upload.
        try {
            std::rethrow_exception(error);
        } catch (const CancelledError&) {
            // A request that was let go is no failed upload: its file stays all the same, and nothing is said.
            --m_runningRequestCount;
            return;
        } catch (const std::exception& failure) {
            LogWarning("Failed to upload pre-login telemetry. {}", failure.what());
        }
    } else {
        // Any reply removes the file, even one that reports a failure: the batch is then not sent
        // again, and the status is only logged. The removal comes before the count drops, so no
        // Upload can pop a batch that has been answered.
        if (fileName)
            m_telemetryStorage->Delete(*fileName);
        const auto replyStatus = static_cast<ClientTelemetryResponseProto::Types::Status>(status);
        if (replyStatus != ClientTelemetryResponseProto::Types::Status::SUCCESS)
            LogWarning("Failed to upload pre-login telemetry. status: {}", replyStatus);
    }
    // At zero the next Upload may read the files again. If one request fails while another is
    // still running, the failed one's file waits until that one has ended too.
    --m_runningRequestCount;
}

} // namespace Tavro
