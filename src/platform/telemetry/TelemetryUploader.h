#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/runtime/RetryWait.h"
#include "platform/plugin/Quarnix.h"
#include "platform/telemetry/TelemetryFileManager.h"

#include <atomic>
#include <map>
#include <mutex>

namespace Veltrix::Platform::Auth {
class IAuthService;
}

namespace Veltrix::Quarnix {
template <class T>
class IFuture;
using ResponseFuture = IFuture<IActionResponse>;
} // namespace Veltrix::Quarnix

namespace Veltrix::Platform::Analytics::Telemetry {

struct ClientTelemetryBatchProto;
struct ClientTelemetryClientSettingsProto;
struct ClientTelemetryRecordProto;
enum class ClientTelemetryBatchProto_TelemetryScopeId : int32_t;
using TelemetryScopeId = ClientTelemetryBatchProto_TelemetryScopeId;

/// Gathers the records of all recorders into one open batch per scope, flushes them by size, by time or on demand,
/// and uploads each batch as a platform action, or keeps it in a fallback file while it cannot go.
/// Main thread; uploads and fallback writes run on the workers.
class TelemetryUploader final : public Object {
public:
    static constexpr int32_t PLATFORM_CLIENT_ACTION = 5018;
    static constexpr const char* API_VERSION = "1";
    static constexpr const char* MESSAGE_VERSION = "1";

    TelemetryUploader(Ref<Quarnix::IRpcManager> rpcManager, Ref<Auth::IAuthService> authService,
                      std::shared_ptr<ITelemetryFileManager> telemetryFileManager,
                      std::vector<std::shared_ptr<ITelemetryFileManager>> popOnlyTelemetryFileManagers);
    ~TelemetryUploader() override;

    static ClientTelemetryBatchProto CreateEnvelope(TelemetryScopeId scope);

    void AddEvent(ClientTelemetryRecordProto eventRecord, TelemetryScopeId scopeId);
    /// Sends the stored batches when due, then flushes if the settings' size or time limit is passed.
    void ConditionalFlush();
    void Flush();
    void Pause() { m_isPaused = true; }
    void Resume() { m_isPaused = false; }
    bool IsPaused() const { return m_isPaused; }
    bool IsEnabled() const;

    int32_t TotalBatchSize() const { return m_totalBatchSize; }
    int64_t TotalEnvelopeSize() const { return m_totalEnvelopeSize; }
    int32_t TotalEnvelopeEventsCount() const { return m_totalEnvelopeEventsCount; }
    bool DiskUploadNeeded() const { return m_shared->diskUploadNeeded; }

    void OnTelemetrySettingsUpdated(const ClientTelemetryClientSettingsProto& old,
                                    const ClientTelemetryClientSettingsProto& updated);

private:
    /// What the worker jobs share with the uploader, and may outlive it.
    struct Shared {
        std::shared_ptr<ITelemetryFileManager> fileManager;
        std::atomic<int64_t> lastTimeUpdate{0};
        std::atomic<bool> diskUploadNeeded{true};
        InternalLogHandler logger{LogOptions::Flush};
    };

    using BatchPtr = std::shared_ptr<const ClientTelemetryBatchProto>;
    /// A stored batch's source, to settle its file once the upload is answered.
    struct Origin {
        std::shared_ptr<ITelemetryFileManager> fileManager;
        std::string fileName;
    };

    void UploadInNewThread(BatchPtr batch, Origin origin);
    void FlushToDiskInNewThread(BatchPtr batch);
    void UploadWithRpc(BatchPtr batch, Origin origin);
    /// Keeps a batch that was not sent: a stored one stays in its file, a fresh one goes to a new file.
    void KeepUnsent(BatchPtr batch, const Origin& origin);
    /// Starts the wait before the stored batches go out again, once for all the batches lost together.
    void NoteTransportLoss();
    void OnRpcComplete(const BatchPtr& batch, const Origin& origin, const Quarnix::ResponseFuture& future);
    void UploadEnvelopeOnDisk();
    bool IsMinor() const;

    std::mutex m_envelopeLock;
    std::map<TelemetryScopeId, ClientTelemetryBatchProto> m_envelopes;
    std::map<TelemetryScopeId, int64_t> m_envelopeSizes; ///< The encoded size of each open batch, kept as it grows.
    Ref<Quarnix::IRpcManager> m_rpcManager;
    Ref<Auth::IAuthService> m_authService;
    std::vector<std::shared_ptr<ITelemetryFileManager>> m_popOnlyTelemetryFileManagers;
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    bool m_wasLoggedIn = false;
    RetryWait m_transportWait; ///< Since the last batch lost on the way; main thread.
    std::atomic<bool> m_isPaused{false};
    int32_t m_totalBatchSize = 0;
    int64_t m_totalEnvelopeSize = 0;
    int32_t m_totalEnvelopeEventsCount = 0;
};

} // namespace Veltrix::Platform::Analytics::Telemetry
