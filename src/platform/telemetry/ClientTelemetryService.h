#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "platform/plugin/Quarnix.h"
#include "platform/telemetry/IUaIdService.h"
#include "platform/telemetry/PlatformInformation.h"
#include "platform/telemetry/TelemetryLog.h"
#include "protocol/runtime/AnyMessage.h"

#include <atomic>
#include <memory>
#include <set>

namespace Veltrix::Platform::Auth {
class IAuthService;
}

namespace Veltrix::Platform::Analytics::Telemetry {

class CommonClientTelemetryRecorder;
class CustomClientTelemetryRecorder;
class IPandexSender;
class IPandexTelemetryConfig;
class PandexFileLoader;
class QuilletTelemetryRecorder;
class TelemetryUploader;
struct ClientTelemetryClientSettingsProto;
enum class ClientTelemetryBatchProto_TelemetryScopeId : int32_t;
using TelemetryScopeId = ClientTelemetryBatchProto_TelemetryScopeId;

/// The platform telemetry library's entry point: records the game's events and the platform's own, uploads them in
/// batches or keeps them on the device, follows the server's telemetry settings, and tells the player's attribution
/// id. Built once through its Builder; main thread.
class ClientTelemetryService final : public IUaIdService {
public:
    class Builder {
    public:
        Builder(Ref<Quarnix::IRpcManager> rpcManager, Ref<Auth::IAuthService> authService, TelemetryScopeId scopeId,
                std::string directoryOnDisk);

        Builder& SetPandex(std::shared_ptr<IPandexSender> pandexSender, std::string pandexValidationFilePath);
        Builder& SetDebugOptions(InitialDebugOptions debugOptions);
        Builder& SetPlatformInformation(PlatformInformation platformInformation);

        /// `eventUnion` is the game's event union: each of its fields holds one event class.
        std::unique_ptr<ClientTelemetryService> Build(const Protocol::MessageType& eventUnion) const;
        template <Protocol::Message T>
        std::unique_ptr<ClientTelemetryService> Build() const
        {
            return Build(T::TYPE);
        }

    private:
        friend class ClientTelemetryService;

        Ref<Quarnix::IRpcManager> m_rpcManager;
        Ref<Auth::IAuthService> m_authService;
        TelemetryScopeId m_scopeId;
        std::string m_directoryOnDisk;
        const std::set<std::string>* m_additionalAlwaysSampledEvents = nullptr;
        const std::set<std::string>* m_additionalAlwaysFlushedEvents = nullptr;
        std::shared_ptr<IPandexSender> m_pandexSender;
        std::string m_pandexValidationFilePath;
        const IPandexTelemetryConfig* m_pandexTelemetryConfig = nullptr;
        std::optional<InitialDebugOptions> m_debugOptions;
        std::optional<PlatformInformation> m_platformInformation;
        std::optional<std::string> m_networkConnectivityType;
        std::optional<std::string> m_gameContext;
    };

    ClientTelemetryService(const Builder& builder, const Protocol::MessageType& eventUnion);
    ~ClientTelemetryService() override;

    std::optional<std::string> PlayerExternalUaId() const override;
    bool PlayerOptedOut() const override { return m_playerOptedOut; }
    PlayerExternalUaIdChangedEvent& OnPlayerExternalUaIdChanged() override { return m_onPlayerExternalUaIdChanged; }

    /// Pending batches are kept on the device until the service resumes.
    void Pause();
    void Resume();
    /// Takes any event class of the game's union; other classes are refused.
    void RecordEvent(Protocol::MessageView value);
    void Flush();
    bool IsPaused() const { return m_isPaused; }

    const TelemetryUploader& Uploader() const { return *m_uploader; }
    CustomClientTelemetryRecorder& GameRecorder() const { return *m_customTelemetryRecorder; }
    CommonClientTelemetryRecorder& CommonRecorder() const { return *m_commonTelemetryRecorder; }

private:
    void OnSettingsChanged(const ClientTelemetryClientSettingsProto& old,
                           const ClientTelemetryClientSettingsProto& updated);

    InternalLogHandler m_basicLogger{LogOptions::Basic};
    Ref<Auth::IAuthService> m_authService;
    std::unique_ptr<TelemetryUploader> m_uploader;
    std::unique_ptr<PandexFileLoader> m_pandexFileLoader;
    std::unique_ptr<CustomClientTelemetryRecorder> m_customTelemetryRecorder;
    std::unique_ptr<CommonClientTelemetryRecorder> m_commonTelemetryRecorder;
    std::unique_ptr<QuilletTelemetryRecorder> m_quilletTelemetryRecorder;
    bool m_isPaused = false;
    std::atomic<bool> m_playerOptedOut{false};
    PlayerExternalUaIdChangedEvent m_onPlayerExternalUaIdChanged;
};

} // namespace Veltrix::Platform::Analytics::Telemetry
