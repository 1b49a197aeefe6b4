#pragma once

#include "engine/base/Bytes.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Workers.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Veltrix::Platform::Analytics::Telemetry {
struct ClientTelemetryBatchProto;
struct ClientTelemetryRecordProto;
enum class ClientTelemetryBatchProto_TelemetryScopeId : int32_t;
} // namespace Veltrix::Platform::Analytics::Telemetry

namespace Tavro {

class IPreLoginRpcManager;
class IPreLoginTelemetryStorage;

/// Batches the records of one wrapper message for a few quiet seconds, stores each batch in a file while it is sent,
/// and removes the file once the server has answered. Recording is on the main thread; uploads run on the workers.
class PreLoginTelemetryRecorder final : public std::enable_shared_from_this<PreLoginTelemetryRecorder> {
public:
    using TelemetryScopeId = Veltrix::Platform::Analytics::Telemetry::ClientTelemetryBatchProto_TelemetryScopeId;
    using Record = Veltrix::Platform::Analytics::Telemetry::ClientTelemetryRecordProto;
    using Batch = Veltrix::Platform::Analytics::Telemetry::ClientTelemetryBatchProto;

    static constexpr const char* API_VERSION = "1";
    static constexpr const char* MESSAGE_VERSION = "1";
    static constexpr int32_t BATCHING_TIMEOUT_MS = 3000;
    static constexpr size_t MAX_PENDING_EVENT_COUNT = 100;

    /// Begins by sending what earlier runs left under its prefix: the scope's name, "-" and the wrapper's type name.
    static std::shared_ptr<PreLoginTelemetryRecorder> Create(Ref<IPreLoginRpcManager> rpcManager,
                                                             std::shared_ptr<IPreLoginTelemetryStorage> storage,
                                                             TelemetryScopeId scopeId,
                                                             std::string_view wrapperTypeName);
    ~PreLoginTelemetryRecorder();

    const std::string& FilePrefix() const { return m_telemetryFilePrefix; }

    void RecordEvent(ByteView encodedWrapper, int64_t timestampMs, TelemetryScopeId scope);
    /// Sends at once what is pending.
    void Flush(TelemetryScopeId scope);

private:
    struct Token {};

public:
    PreLoginTelemetryRecorder(Token, Ref<IPreLoginRpcManager> rpcManager,
                              std::shared_ptr<IPreLoginTelemetryStorage> storage, std::string filePrefix,
                              std::string wrapperTypeName);

private:
    void ScheduleBatch(int32_t delayMs, TelemetryScopeId scope);
    void QueueUpload(TelemetryScopeId scope);
    /// On a worker. Sends the stored batches unless one is under way, and the pending events if asked.
    void Upload(TelemetryScopeId scope, bool takesPending);
    /// On the main thread.
    void Send(std::shared_ptr<const Batch> batch, std::optional<std::string> fileName);
    void OnSent(const std::optional<std::string>& fileName, int32_t status, std::exception_ptr error);

    Ref<IPreLoginRpcManager> m_rpcManager;
    std::shared_ptr<IPreLoginTelemetryStorage> m_telemetryStorage;
    std::string m_telemetryFilePrefix;
    /// The type of every record's event, which the server's results name.
    std::string m_wrapperTypeName;
    WorkerTimer m_batchRequestTimer;
    std::mutex m_pendingMutex;
    std::vector<Record> m_pendingEvents;
    /// Taking the stored batches and counting the new upload are one step, so that two uploads never take one file.
    std::mutex m_uploadMutex;
    std::atomic<int32_t> m_runningRequestCount = 0;
};

} // namespace Tavro
