/*
 * Takes each telemetry event along a fixed path: check that recording is allowed, check the
 * event's class against the union, get a sampling decision, wrap the event and hand it to the
 * uploader, then flush. The two concrete recorders differ from the base only in the union, logger
 * and scope they pass, and both use the same union and the scope COMMON. The uploader may be
 * shared between recorders, so flushing, pausing or resuming through one affects the others.
 */
#include "platform/telemetry/BaseTelemetryRecorder.h"

#include "platform/accounts/auth/IAuthService.h"
#include "platform/telemetry/ClientTelemetrySettingsDownloader.h"
#include "platform/telemetry/TelemetryRecorderUtilities.h"
#include "platform/telemetry/TelemetryUploader.h"
#include "protocol/platform/ClientTelemetryPlatform.h"
#include "protocol/platform/CommonTelemetry.h"
#include "protocol/runtime/Fields.h"

namespace Veltrix::Platform::Analytics::Telemetry {

namespace Downloader = ClientTelemetrySettingsDownloader;

BaseTelemetryRecorder::BaseTelemetryRecorder(const Protocol::MessageType& wrapperType,
                                             Ref<Quarnix::IRpcManager> rpcManager, Ref<Auth::IAuthService> authService,
                                             InternalLogHandler logger, Ref<TelemetryUploader> uploader,
                                             TelemetryScopeId scopeId)
    : m_wrapperType(&wrapperType)
    , m_rpcManager(std::move(rpcManager))
    , m_authService(std::move(authService))
    , m_logger(logger)
    , m_uploader(std::move(uploader))
    , m_scopeId(scopeId)
{
    // Collects the union's member classes by descriptor address, which CanRecord later looks up.
    // An event is wrapped by its class alone, so two fields of one class would leave the choice of
    // field ambiguous; the second insert of the same pointer fails and the constructor throws.
    for (const Protocol::MessageType* type : Protocol::MemberTypesOf(wrapperType)) {
        if (!m_telemetryEventSetters.insert(type).second)
            throw ArgumentError("{} has two fields of type {}", wrapperType.Name, type->Name);
    }
    m_logger.Info("Initialized base recorder. Type: {0}", std::string(wrapperType.Name));
}

bool BaseTelemetryRecorder::IsEnabled() const
{
    // The null checks come first, so the auth service is called only when there is one.
    // RecordEvent asks anew for each event, so a lost connection stops recording without any
    // reset.
    return m_rpcManager && m_authService && m_authService->IsConnected() && !m_authService->IsMinor();
}

void BaseTelemetryRecorder::RecordEvent(Protocol::MessageView value)
{
    // A disabled recorder drops the event before its class is checked, so a class outside the
    // union throws only while recording is enabled.
    if (!IsEnabled()) {
        m_logger.Info("RecordEvent - disabled.");
        return;
    }
    if (!CanRecord(value.Type()))
        throw ArgumentError("{} holds no event of type {}", m_wrapperType->Name, value.Type().Name);
    const std::string typeName(value.Type().Name);
    const Downloader::SamplingResult sampling = Downloader::ShouldEventBeSampled(typeName);
    if (sampling.shouldBeSampled) {
        const Bytes wrapped = Protocol::Wrap(*m_wrapperType, value).View().ToBytes();
        m_uploader->AddEvent(TelemetryRecorderUtilities::CreateTelemetryRecordProto(wrapped, sampling.UsedProbability),
                             m_scopeId);
        m_logger.Info("RecordEvent - {0} Sampled", std::string(value.Type().FullName));
    } else {
        m_logger.Info("RecordEvent - {0} is not sampled. {1}", std::string(value.Type().FullName),
                      Downloader::PlayerHash());
    }
    // Reached by unsampled events too: the decision goes by the event's name, so an event that
    // sampling dropped can still cause a flush of earlier records.
    if (Downloader::ShouldEventBeForceFlushed(typeName))
        m_uploader->Flush();
    else
        m_uploader->ConditionalFlush();
}

void BaseTelemetryRecorder::Flush()
{
    m_uploader->Flush();
}

void BaseTelemetryRecorder::Pause()
{
    m_uploader->Pause();
}

void BaseTelemetryRecorder::Resume()
{
    m_uploader->Resume();
}

CommonClientTelemetryRecorder::CommonClientTelemetryRecorder(Ref<Quarnix::IRpcManager> rpcManager,
                                                             Ref<Auth::IAuthService> authService,
                                                             InternalLogHandler logger, Ref<TelemetryUploader> uploader)
    : BaseTelemetryRecorder(ApprovedCommonTelemetryProto::TYPE, std::move(rpcManager), std::move(authService), logger,
                            std::move(uploader), TelemetryScopeId::COMMON)
{
    Logger().Info("Initialized Common TelemetryRecorder.");
}

QuilletTelemetryRecorder::QuilletTelemetryRecorder(Ref<Quarnix::IRpcManager> rpcManager,
                                                   Ref<Auth::IAuthService> authService, Ref<TelemetryUploader> uploader)
    : BaseTelemetryRecorder(ApprovedCommonTelemetryProto::TYPE, std::move(rpcManager), std::move(authService),
                            InternalLogHandler(LogOptions::Quillet), std::move(uploader), TelemetryScopeId::COMMON)
{
    Logger().Info("Initialized Quillet TelemetryRecorder");
}

} // namespace Veltrix::Platform::Analytics::Telemetry
