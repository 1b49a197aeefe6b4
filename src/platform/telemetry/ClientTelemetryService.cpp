/*
 * Builds and tears down the telemetry library and routes calls to its parts. The builder gathers
 * settings; the constructor then sets up logging, shared record metadata, the settings downloader,
 * one uploader and three recorders, in that order, because later parts use earlier ones. Game
 * events go to the custom recorder, while the common and Quillet recorders work under the scope
 * COMMON. The downloader and CommonLogin are given pointers into the service, so the destructor
 * has to detach both.
 */
#include "platform/telemetry/ClientTelemetryService.h"

#include "engine/base/Text.h"
#include "engine/reflect/Type.h"
#include "platform/accounts/auth/IAuthService.h"
#include "platform/telemetry/BaseTelemetryRecorder.h"
#include "platform/telemetry/ClientTelemetrySettingsDownloader.h"
#include "platform/telemetry/CommonLogin.h"
#include "platform/telemetry/CustomClientTelemetryRecorder.h"
#include "platform/telemetry/PandexFileLoader.h"
#include "platform/telemetry/TelemetryRecorderUtilities.h"
#include "platform/telemetry/TelemetryUploader.h"
#include "protocol/platform/ClientTelemetrySettings.h"

#include <typeinfo>

namespace Veltrix::Platform::Analytics::Telemetry {

namespace Downloader = ClientTelemetrySettingsDownloader;

ClientTelemetryService::Builder::Builder(Ref<Quarnix::IRpcManager> rpcManager, Ref<Auth::IAuthService> authService,
                                         TelemetryScopeId scopeId, std::string directoryOnDisk)
    : m_rpcManager(std::move(rpcManager))
    , m_authService(std::move(authService))
    , m_scopeId(scopeId)
    , m_directoryOnDisk(std::move(directoryOnDisk))
{
}

ClientTelemetryService::Builder& ClientTelemetryService::Builder::SetPandex(std::shared_ptr<IPandexSender> pandexSender,
                                                                            std::string pandexValidationFilePath)
{
    m_pandexSender = std::move(pandexSender);
    m_pandexValidationFilePath = std::move(pandexValidationFilePath);
    return *this;
}

ClientTelemetryService::Builder& ClientTelemetryService::Builder::SetDebugOptions(InitialDebugOptions debugOptions)
{
    m_debugOptions = std::move(debugOptions);
    return *this;
}

ClientTelemetryService::Builder&
ClientTelemetryService::Builder::SetPlatformInformation(PlatformInformation platformInformation)
{
    m_platformInformation = std::move(platformInformation);
    return *this;
}

std::unique_ptr<ClientTelemetryService>
ClientTelemetryService::Builder::Build(const Protocol::MessageType& eventUnion) const
{
    return std::make_unique<ClientTelemetryService>(*this, eventUnion);
}

ClientTelemetryService::ClientTelemetryService(const Builder& builder, const Protocol::MessageType& eventUnion)
{
    bool initialIsUploadEnabled = false;
    // Debug options are applied first, so that the log choices and the handler are in place for
    // the messages that follow. Without them, upload on initialize stays off.
    if (builder.m_debugOptions) {
        LogService::SetEnabledLogOptions(builder.m_debugOptions->LogOptions);
        initialIsUploadEnabled = builder.m_debugOptions->UploadOnInitialize;
        if (const auto& handler = builder.m_debugOptions->LogHandler) {
            LogService::RegisterLogHandler(handler);
            const ILogHandler& registered = *handler;
            m_basicLogger.Info("Registered Logging Handler: " + TypeOf(typeid(registered)).FullName());
        }
    }
    m_basicLogger.Info("Initializing Client Telemetry Library");
    m_authService = builder.m_authService;

    // A missing value is replaced by an empty one after a warning, so the shared utilities are set
    // on every construction rather than left as they were.
    if (builder.m_platformInformation) {
        TelemetryRecorderUtilities::SetPlatformInformation(*builder.m_platformInformation);
    } else {
        m_basicLogger.Warn("Platform Information not set.");
        TelemetryRecorderUtilities::SetPlatformInformation({});
    }
    if (!builder.m_networkConnectivityType)
        m_basicLogger.Warn("Network Connectivity Type not set.");
    TelemetryRecorderUtilities::SetNetworkConnectivityType(builder.m_networkConnectivityType.value_or(""));
    if (!builder.m_gameContext)
        m_basicLogger.Warn("Game Context not set.");
    TelemetryRecorderUtilities::SetGameContext(builder.m_gameContext.value_or(""));

    Downloader::Initialize(builder.m_rpcManager, builder.m_authService, builder.m_additionalAlwaysSampledEvents,
                           builder.m_additionalAlwaysFlushedEvents, initialIsUploadEnabled);
    // The handler is registered before the uploader and recorders exist, so OnSettingsChanged must
    // not use them; it needs only the logger, the auth service assigned above, the flag and the
    // event.
    Downloader::AddSettingsUpdated({this, &ClientTelemetryService::OnSettingsChanged});

    auto fileManager = std::make_shared<TelemetryFileManager>(builder.m_directoryOnDisk);
    auto popOnly = std::make_shared<PandexTelemetryFileManager>(builder.m_pandexTelemetryConfig);
    // The recorders get this uploader as a plain pointer, and the class declares it before them,
    // so it is destroyed after them. Keep that order, also for the file loader, which the custom
    // recorder takes by reference.
    m_uploader =
        std::make_unique<TelemetryUploader>(builder.m_rpcManager, builder.m_authService, std::move(fileManager),
                                            std::vector<std::shared_ptr<ITelemetryFileManager>>{popOnly});

    m_pandexFileLoader = std::make_unique<PandexFileLoader>();
    m_customTelemetryRecorder = std::make_unique<CustomClientTelemetryRecorder>(
        eventUnion, builder.m_rpcManager, builder.m_authService, *m_pandexFileLoader, m_uploader.get(),
        builder.m_scopeId, builder.m_pandexSender, builder.m_pandexValidationFilePath);

    const InternalLogHandler commonLogger(LogOptions::CommonTelemetry);
    m_commonTelemetryRecorder = std::make_unique<CommonClientTelemetryRecorder>(
        builder.m_rpcManager, builder.m_authService, commonLogger, m_uploader.get());
    m_quilletTelemetryRecorder =
        std::make_unique<QuilletTelemetryRecorder>(builder.m_rpcManager, builder.m_authService, m_uploader.get());

    CommonLogin::Initialize(builder.m_authService, m_commonTelemetryRecorder.get());
    m_basicLogger.Info("Completed Initialization");
}

// The settings handler is removed first, with the same pair that the constructor registered, so
// that no change reaches a service being destroyed. CommonLogin then gets empty references in
// place of the common recorder, which is destroyed right after this body.
ClientTelemetryService::~ClientTelemetryService()
{
    Downloader::RemoveSettingsUpdated({this, &ClientTelemetryService::OnSettingsChanged});
    Downloader::Shutdown();
    CommonLogin::Initialize({}, {});
}

std::optional<std::string> ClientTelemetryService::PlayerExternalUaId() const
{
    // An account that is missing, signed out or a minor's yields no id, whatever the downloader
    // holds.
    if (m_authService && m_authService->IsConnected() && !m_authService->IsMinor())
        return Downloader::PlayerExternalUaId();
    m_basicLogger.Warn("PlayerExternalUaId is null since the account is not connected / is a minor");
    return std::nullopt;
}

// The parts are paused before the flush, so that the flush meets an uploader that is already
// paused. The common and Quillet recorders forward to the same uploader, so its Pause has to bear
// repeated calls.
void ClientTelemetryService::Pause()
{
    m_basicLogger.Info("Pausing ClientTelemetryService.");
    m_isPaused = true;
    Downloader::Pause();
    m_commonTelemetryRecorder->Pause();
    m_customTelemetryRecorder->Pause();
    m_quilletTelemetryRecorder->Pause();
    Flush();
}

void ClientTelemetryService::Resume()
{
    m_basicLogger.Info("Resuming ClientTelemetryService.");
    m_isPaused = false;
    Downloader::Resume();
    m_commonTelemetryRecorder->Resume();
    m_customTelemetryRecorder->Resume();
    m_quilletTelemetryRecorder->Resume();
}

void ClientTelemetryService::RecordEvent(Protocol::MessageView value)
{
    m_customTelemetryRecorder->RecordEvent(value);
}

void ClientTelemetryService::Flush()
{
    m_customTelemetryRecorder->Flush();
    m_commonTelemetryRecorder->Flush();
    m_quilletTelemetryRecorder->Flush();
}

void ClientTelemetryService::OnSettingsChanged(const ClientTelemetryClientSettingsProto&,
                                               const ClientTelemetryClientSettingsProto& updated)
{
    // Kept whether or not anyone listens yet, so that a wrapper that starts later sees the opt-out.
    m_playerOptedOut = updated.PlayerExternalUaId == Downloader::OPT_OUT;
    m_basicLogger.Info("Player opted out: {0}", m_playerOptedOut ? "True" : "False");
    // Raised on each settings change, even when the id stays the same, as the old settings are
    // ignored. The flag is stored first, so a listener that calls PlayerOptedOut sees the new
    // value. An update whose id equals OPT_OUT passes true; the second argument is empty when the
    // account is signed out or a minor's.
    m_onPlayerExternalUaIdChanged(m_playerOptedOut, PlayerExternalUaId());
}

} // namespace Veltrix::Platform::Analytics::Telemetry
