#include "platform/telemetry/TelemetryUploader.h"

#include "engine/runtime/Time.h"
#include "engine/runtime/Workers.h"
#include "platform/accounts/auth/IAuthService.h"
#include "platform/plugin/rpc/IRpcManager.h"
#include "platform/telemetry/ClientTelemetrySettingsDownloader.h"
#include "platform/telemetry/TimeUtil.h"
#include "protocol/platform/ClientTelemetryPlatform.h"
#include "protocol/platform/ClientTelemetrySettings.h"

namespace Veltrix::Platform::Analytics::Telemetry {

namespace Downloader = ClientTelemetrySettingsDownloader;

namespace {

const std::string NO_PREFIX;

/// A batch that never reached the server, or whose answer never came back, may go through later; a status the
/// server gave would only be given again.
bool IsLostInTransport(Quarnix::RpcStatus status)
{
    return status == Quarnix::RpcStatus::CancelledRequest || status == Quarnix::RpcStatus::NoRetriesError;
}

int64_t VarintSize(uint64_t value)
{
    int64_t size = 1;
    for (; value >= 0x80; value >>= 7)
        ++size;
    return size;
}

/// What one more record adds to its batch's encoding: the tag of the events field, the length and the record.
int64_t EncodedEventSize(const ClientTelemetryRecordProto& record)
{
    const auto size = static_cast<int64_t>(record.CalculateSize());
    return 1 + VarintSize(static_cast<uint64_t>(size)) + size;
}

} // namespace

TelemetryUploader::TelemetryUploader(Ref<Quarnix::IRpcManager> rpcManager, Ref<Auth::IAuthService> authService,
                                     std::shared_ptr<ITelemetryFileManager> telemetryFileManager,
                                     std::vector<std::shared_ptr<ITelemetryFileManager>> popOnlyTelemetryFileManagers)
    : m_rpcManager(std::move(rpcManager))
    , m_authService(std::move(authService))
    , m_popOnlyTelemetryFileManagers(std::move(popOnlyTelemetryFileManagers))
{
    m_shared->fileManager = std::move(telemetryFileManager);
    m_shared->lastTimeUpdate = TimeUtil::NowMs();
    Downloader::AddSettingsUpdated({this, &TelemetryUploader::OnTelemetrySettingsUpdated});
}

TelemetryUploader::~TelemetryUploader()
{
    Downloader::RemoveSettingsUpdated({this, &TelemetryUploader::OnTelemetrySettingsUpdated});
}

ClientTelemetryBatchProto TelemetryUploader::CreateEnvelope(TelemetryScopeId scope)
{
    return {.TelemetryScopeId = scope, .ApiVersion = API_VERSION, .MessageVersion = MESSAGE_VERSION};
}

bool TelemetryUploader::IsEnabled() const
{
    return m_rpcManager && m_authService && m_authService->IsConnected() && !m_authService->IsMinor();
}

bool TelemetryUploader::IsMinor() const
{
    return m_authService && m_authService->IsMinor();
}

void TelemetryUploader::AddEvent(ClientTelemetryRecordProto eventRecord, TelemetryScopeId scopeId)
{
    const int64_t added = EncodedEventSize(eventRecord);
    const std::lock_guard lock(m_envelopeLock);
    auto envelope = m_envelopes.find(scopeId);
    if (envelope == m_envelopes.end()) {
        envelope = m_envelopes.emplace(scopeId, CreateEnvelope(scopeId)).first;
        // A new batch counts with its whole size, as it had none before.
        m_envelopeSizes[scopeId] = static_cast<int64_t>(envelope->second.CalculateSize());
        m_totalEnvelopeSize += m_envelopeSizes[scopeId];
    }
    envelope->second.Events.push_back(std::move(eventRecord));
    m_envelopeSizes[scopeId] += added;
    m_totalEnvelopeSize += added;
    ++m_totalEnvelopeEventsCount;
    ++m_totalBatchSize;
}

void TelemetryUploader::ConditionalFlush()
{
    const bool isConnected = m_authService && m_authService->IsConnected();
    const bool storedDue = (!m_wasLoggedIn && isConnected) || (m_wasLoggedIn && m_shared->diskUploadNeeded);
    if (storedDue && !m_isPaused && Downloader::IsUploadEnabled()) {
        if (IsEnabled() && m_transportWait.IsWaiting()) {
            // After a batch was lost on the way the stored ones wait, doubling, rather than go out with every event.
            m_shared->diskUploadNeeded = true;
        } else if (IsEnabled()) {
            // The mark is cleared before the pass reads the folder, so that a fallback write landing meanwhile
            // marks it again for the next pass rather than being forgotten on disk.
            m_shared->diskUploadNeeded = false;
            UploadEnvelopeOnDisk();
        } else if (IsMinor()) {
            // A minor's telemetry is never sent.
            m_shared->diskUploadNeeded = false;
            try {
                m_shared->fileManager->ClearAllDataFromDisk(NO_PREFIX);
            } catch (const std::exception& error) {
                m_shared->logger.Error("ConditionalFlush-ClearingDataFromDisk", error.what());
            }
        }
        // Otherwise the stored batches wait for the player to be connected again.
    }
    m_wasLoggedIn = isConnected;
    const int64_t elapsed = TimeUtil::NowMs() - m_shared->lastTimeUpdate;
    if (Downloader::IsFlushConditionsMet(m_totalEnvelopeSize, elapsed)) {
        m_shared->logger.Info("Flush conditions met. Size: {0} elapsed time: {1} ms", m_totalEnvelopeSize, elapsed);
        Flush();
    }
}

void TelemetryUploader::Flush()
{
    if (!IsEnabled() || m_totalBatchSize <= 0)
        return;
    std::vector<BatchPtr> toSend;
    {
        const std::lock_guard lock(m_envelopeLock);
        m_totalEnvelopeSize = 0;
        for (auto& [scope, envelope] : m_envelopes) {
            if (!envelope.Events.empty() || !envelope.Metrics.empty())
                toSend.push_back(std::make_shared<const ClientTelemetryBatchProto>(std::move(envelope)));
            envelope = CreateEnvelope(scope);
            m_envelopeSizes[scope] = static_cast<int64_t>(envelope.CalculateSize());
            m_totalEnvelopeSize += m_envelopeSizes[scope];
        }
        m_totalBatchSize = 0;
        m_totalEnvelopeEventsCount = 0;
    }
    const bool upload = Downloader::IsUploadEnabled() && !m_isPaused;
    for (BatchPtr& batch : toSend) {
        if (upload)
            UploadInNewThread(std::move(batch), {});
        else
            FlushToDiskInNewThread(std::move(batch));
    }
}

void TelemetryUploader::UploadInNewThread(BatchPtr batch, Origin origin)
{
    // The transport and the auth service belong to the main thread, so the worker hands the send back to it.
    const Callback<> send{
        this, [this, batch = std::move(batch), origin = std::move(origin)] { UploadWithRpc(batch, origin); }};
    Workers::Run([send] { MainThread::Post(send); });
}

void TelemetryUploader::FlushToDiskInNewThread(BatchPtr batch)
{
    m_shared->diskUploadNeeded = true;
    Workers::Run([shared = m_shared, batch = std::move(batch)] {
        shared->logger.Info("Flush to disk");
        shared->fileManager->WriteToDisk(batch.get(), NO_PREFIX);
        shared->lastTimeUpdate = TimeUtil::NowMs();
        // Again once the file is there, for a pass that ran while it was being written.
        shared->diskUploadNeeded = true;
    });
}

void TelemetryUploader::KeepUnsent(BatchPtr batch, const Origin& origin)
{
    if (origin.fileManager) {
        origin.fileManager->Settle(origin.fileName, false);
        m_shared->diskUploadNeeded = true;
    } else if (!IsMinor()) {
        FlushToDiskInNewThread(std::move(batch));
    }
}

void TelemetryUploader::UploadWithRpc(BatchPtr batch, Origin origin)
{
    if (!IsEnabled()) {
        // Not sent: a fresh batch is kept for later, a stored one stays where it is.
        KeepUnsent(std::move(batch), origin);
        return;
    }
    m_shared->logger.Info("Uploading telemetry with Rpc.");
    try {
        auto request =
            m_rpcManager->CreateActionRequest(PLATFORM_CLIENT_ACTION, Protocol::AnyMessage(*batch),
                                              {this, [this, batch, origin](const Quarnix::ResponseFuture& future) {
                                                   OnRpcComplete(batch, origin, future);
                                               }});
        const int32_t id = m_rpcManager->Send(std::move(request), m_rpcManager->DefaultTimeoutMs(),
                                              m_rpcManager->DefaultRetryDelayMs());
        // A send the transport refused never answers, so the batch is kept as not delivered rather than lost.
        if (id == Quarnix::IRpcManager::INVALID_RPC_ID) {
            m_shared->logger.Warn("Rpc upload not sent. Keeping telemetry on disk instead.");
            NoteTransportLoss();
            KeepUnsent(std::move(batch), origin);
        }
    } catch (const std::exception& error) {
        m_shared->logger.Error("UploadWithRpc", error.what());
        if (origin.fileManager)
            origin.fileManager->Settle(origin.fileName, false);
    }
    m_shared->lastTimeUpdate = TimeUtil::NowMs();
}

void TelemetryUploader::OnRpcComplete(const BatchPtr& batch, const Origin& origin,
                                      const Quarnix::ResponseFuture& future)
{
    Quarnix::RpcStatus status = Quarnix::RpcStatus::Success;
    try {
        status = future.Value().RpcStatus();
    } catch (const Quarnix::RpcException& error) {
        status = error.Status();
    }
    if (status == Quarnix::RpcStatus::Success)
        m_shared->logger.Info("Rpc upload succeeded.");
    else if (status == Quarnix::RpcStatus::CancelledRequest)
        m_shared->logger.Warn("Rpc upload cancelled. Flushing telemetry to disk instead.");
    else
        m_shared->logger.Error("OnRpcComplete", "Rpc upload error status: {0}", status);
    // A batch lost on the way is kept, a stored one in its file and a fresh one in a new file, for a pass after the
    // wait; one the server took or refused is done with.
    const bool keep = IsLostInTransport(status);
    if (keep)
        NoteTransportLoss();
    else if (status == Quarnix::RpcStatus::Success)
        m_transportWait = {};
    if (origin.fileManager) {
        origin.fileManager->Settle(origin.fileName, !keep);
        if (keep)
            m_shared->diskUploadNeeded = true;
    } else if (keep) {
        FlushToDiskInNewThread(batch);
    }
}

void TelemetryUploader::NoteTransportLoss()
{
    // Stored batches are kept until the server answers, so without a wait a lost one would be sent again unbounded.
    if (m_transportWait.IsWaiting())
        return;
    if (m_transportWait.IsStale())
        m_transportWait = {};
    m_transportWait.Failed(Time::UtcNow());
}

void TelemetryUploader::UploadEnvelopeOnDisk()
{
    try {
        if (!Downloader::IsUploadEnabled() || !IsEnabled())
            return;
        if (m_isPaused) {
            m_shared->logger.Info("Paused, cannot upload from disk.");
            return;
        }
        std::vector<std::pair<StoredTelemetry, std::shared_ptr<ITelemetryFileManager>>> stored;
        for (StoredTelemetry& batch : m_shared->fileManager->PopTelemetryFromDisk(NO_PREFIX))
            stored.emplace_back(std::move(batch), m_shared->fileManager);
        for (const auto& manager : m_popOnlyTelemetryFileManagers) {
            for (StoredTelemetry& batch : manager->PopTelemetryFromDisk(NO_PREFIX))
                stored.emplace_back(std::move(batch), manager);
        }
        m_shared->logger.Info("Uploading {0} Envelopes on disk.", stored.size());
        for (auto& [batch, manager] : stored)
            UploadInNewThread(std::move(batch.Batch), {manager, std::move(batch.FileName)});
    } catch (const std::exception& error) {
        m_shared->logger.Error("UploadEnvelopeOnDisk", error.what());
    }
}

void TelemetryUploader::OnTelemetrySettingsUpdated(const ClientTelemetryClientSettingsProto& old,
                                                   const ClientTelemetryClientSettingsProto& updated)
{
    // Switching uploads on sends the stored batches at once; any other change leaves them for the next fallback
    // write, reconnection or run.
    const bool switchedOn = !old.IsUploadEnabled && updated.IsUploadEnabled;
    m_shared->diskUploadNeeded = switchedOn;
    if (switchedOn)
        ConditionalFlush();
}

} // namespace Veltrix::Platform::Analytics::Telemetry
