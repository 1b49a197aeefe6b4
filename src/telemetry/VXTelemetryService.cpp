/*
 * Connects the game to the platform's telemetry, push messaging and attribution services. The
 * platform service is built once, by whichever comes first of the component's start, a login or a
 * push token. Events are accepted after the first login, and a routine then flushes them at the
 * authored interval, with further flushes on disabling and destruction. A push token starts the
 * messaging login, whose result arrives in a callback, and starts attribution without waiting for
 * that result.
 */
#include "telemetry/VXTelemetryService.h"

#include "core/api/plugin/AuthSingleton.h"
#include "core/api/plugin/PluginSingleton.h"
#include "core/options/GameOptions.h"
#include "engine/base/Files.h"
#include "engine/ports/Folders.h"
#include "engine/ports/SystemInfo.h"
#include "engine/ports/Web.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "platform/plugin/IQuarnixPlugin.h"
#include "platform/telemetry/ClientTelemetryService.h"
#include "platform/telemetry/marketing/PandexWrapper.h"
#include "platform/telemetry/marketing/UAWrapper.h"
#include "protocol/platform/ClientTelemetryPlatform.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"
#include "telemetry/TelemetryPlatformInformation.h"
#include "telemetry/TelemetrySettings.h"

namespace Tavro {

namespace {

namespace Telemetry = Veltrix::Platform::Analytics::Telemetry;
namespace Notifications = Veltrix::Platform::Marketing::Notifications;
using Telemetry::LogOptions;
using Veltrix::Platform::Marketing::Ua::UAConfig;
using Veltrix::Platform::Marketing::Ua::UAWrapper;

/// Hands the lines of the telemetry and messaging libraries to the engine's log, whatever their level.
class TelemetryServiceLogger final : public Telemetry::ILogHandler {
public:
    // The text is passed as an argument and not as the format, so braces inside a library's
    // message are printed as they are.
    void LogMessage(Telemetry::LogLevel /*level*/, const std::string& message) override { LogInfo("{}", message); }
};

} // namespace

void VXTelemetryService::Describe(TypeBuilder<VXTelemetryService>& type)
{
    type.Field<&VXTelemetryService::m_devConfig>(Optional)
        .Field<&VXTelemetryService::m_qaConfig>(Optional)
        .Field<&VXTelemetryService::m_relConfig>(Optional)
        .Inject(&VXTelemetryService::m_gameOptions)
        .Inject(&VXTelemetryService::m_telemetrySettings)
        .Inject(&VXTelemetryService::m_telemetryPlatformInformation);
}

VXTelemetryService::VXTelemetryService() = default;

VXTelemetryService::~VXTelemetryService() = default;

void VXTelemetryService::SetTelemetryEnabled(bool isEnabled)
{
    // Works through the engine's enable and disable callbacks. OnEnable reads the game option
    // again and switches the object back off if it is not set, so the option has to change before
    // this is called with true.
    GetSceneObject().SetActive(isEnabled);
}

void VXTelemetryService::RecordEvent(Protocol::MessageView value)
{
    // Events that come too early are dropped, not queued for later.
    if (!m_isRecording) {
        LogWarning("Cannot record telemetry event before authentication succeeds.");
        return;
    }
    if (m_clientTelemetryService)
        m_clientTelemetryService->RecordEvent(value);
}

void VXTelemetryService::Flush()
{
    // Does nothing before the platform service is built, so the engine callbacks can call it at
    // any point of the component's life.
    if (m_clientTelemetryService)
        m_clientTelemetryService->Flush();
}

void VXTelemetryService::OnSignalFired(const LoginDidSucceedSignal& /*signal*/)
{
    // Opens RecordEvent and also releases PeriodicFlush, which waits for this flag.
    m_isRecording = true;
    // With the switch off at launch the object never starts, yet its events still go to the platform service.
    RegisterWithPlatform();
}

void VXTelemetryService::OnSignalFired(const PushTokenReceivedSignal& signal)
{
    LogInfo("### Pandex ###  PandexWrapper.GameLogin - Start");
    // The login may finish after this component is gone. The callback therefore holds a Ref and
    // tests it, and keeps its own copy of the token, since the signal does not last that long.
    const Ref<VXTelemetryService> self = this;
    Notifications::PandexWrapper::GameLogin(AuthSingleton::Get(),
                                            [self, pushToken = signal.PushToken](bool isLoggedIn) {
                                                if (self)
                                                    self->OnGameLogin(isLoggedIn, pushToken);
                                            });
    StartAttribution();
}

void VXTelemetryService::OnStart()
{
    // Not on waking: the platform's login service is made when the services of the root wake.
    RegisterWithPlatform();
}

void VXTelemetryService::OnEnable()
{
    // Asked each time the object is enabled, so activating it elsewhere cannot start the flushing
    // while the option is off.
    const bool isEnabled = m_gameOptions->CurrentOptions().ClientTelemetryEnabled;
    if (!isEnabled)
        return GetSceneObject().SetActive(false);
    StartRoutine(PeriodicFlush());
}

void VXTelemetryService::OnDisable()
{
    // The options are tested first because the object can be disabled before they are injected.
    // With the option off there is no flush here, which also covers the case where OnEnable has
    // just switched the object off.
    if (m_gameOptions && m_gameOptions->CurrentOptions().ClientTelemetryEnabled)
        Flush();
}

void VXTelemetryService::OnApplicationPause(bool isPaused)
{
    // The application can be paused before the service has been built.
    if (!m_clientTelemetryService)
        return;
    isPaused ? m_clientTelemetryService->Pause() : m_clientTelemetryService->Resume();
}

void VXTelemetryService::OnDestroy()
{
    // The last chance to send what is still buffered.
    Flush();
}

void VXTelemetryService::RegisterWithPlatform()
{
    // Makes repeated calls harmless, so OnStart, the login and the push token may come in any
    // order.
    if (m_clientTelemetryService)
        return;
    // Registered before the sender and the service are made, so that their first lines are logged
    // too. The same logger is passed to the service below.
    if (!m_telemetryServiceLogger) {
        m_telemetryServiceLogger = std::make_shared<TelemetryServiceLogger>();
        Notifications::PandexLogService::EnableLogging(true);
        Notifications::PandexLogService::RegisterLogHandler(m_telemetryServiceLogger);
    }
    const Ref<Veltrix::Platform::Auth::IAuthService> authService = AuthSingleton::Get();
    const Ref<Quarnix::IRpcManager> rpcManager = PluginSingleton::Get()->RpcManager();
    // Given the login service before the builder takes it over by move; the local pointer is empty
    // afterwards.
    auto sender = std::make_shared<Notifications::PandexSender>();
    sender->Initialize(authService);
    m_clientTelemetryService =
        Telemetry::ClientTelemetryService::Builder(rpcManager, authService, Telemetry::TelemetryScopeId::GAME,
                                                   Folders::Persistent().string())
            .SetPandex(std::move(sender), FindPandexValidationFile())
            .SetPlatformInformation(m_telemetryPlatformInformation->PlatformInformation())
            .SetDebugOptions({
                .UploadOnInitialize = true,
                .LogHandler = m_telemetryServiceLogger,
                .LogOptions = LogOptions::Pandex | LogOptions::Flush,
            })
            .Build<Protos::Telemetry::CorvaneClientTelemetryPandexProto>();
}

std::string VXTelemetryService::FindPandexValidationFile() const
{
    const std::filesystem::path shipped = Folders::StreamingAssets() / PANDEX_VALIDATION_FILE;
    // Elsewhere the shipped file can be opened directly by its path. On Android it is packed
    // inside the app, so a library that needs a path must be given a copy.
    if (SystemInfo::Current().platform != HostPlatform::Android)
        return shipped.string();
    // On the phone the shipped file is read through a request. The start waits for it only so long, and a failed or
    // empty read keeps the copy of an earlier run rather than writing an error page over it.
    const std::filesystem::path copy = Folders::Persistent() / "PandexValidation.xml";
    WebRequest request = WebRequest::Get(Web::FileUrl(shipped));
    // Fetch holds up the caller until it returns, so this limit bounds how long the launch can be
    // delayed.
    request.timeout = Duration::FromSeconds(VALIDATION_READ_TIMEOUT_SECONDS);
    const WebResponse response = Web::Fetch(std::move(request));
    // Success alone is not enough: an empty body would replace a good copy with nothing. A full
    // body overwrites the copy, so an updated app also renews the events.
    if (response.IsSuccess() && !response.body.empty()) {
        Files::Write(copy, response.body);
        return copy.string();
    }
    // A read that succeeded but brought nothing has no error text, hence the word "empty".
    LogWarning("Could not read the approved telemetry events: {}", response.IsSuccess() ? "empty" : response.error);
    // Falls back to the copy of an earlier run. If there is none, as on a first launch, the path
    // is empty.
    return Files::Exists(copy) ? copy.string() : std::string();
}

Routine VXTelemetryService::PeriodicFlush()
{
    // Nothing can be recorded before login, so the interval does not start running until then.
    co_await WaitUntil([this] { return m_isRecording; });
    m_timer.Start();
    for (;;) {
        co_await NextFrame();
        // Checked once per frame, so a flush comes on the first frame after the interval has
        // passed. With an interval of 1 that is slightly more than a second, and the excess is not
        // made up for.
        if (m_timer.HasElapsed(m_telemetrySettings->FlushInterval)) {
            Flush();
            m_timer.Start();
        }
    }
}

void VXTelemetryService::OnGameLogin(bool isLoggedIn, const std::string& pushToken)
{
    LogInfo("### Pandex ###  PandexWrapper.GameLogin - Finish [{}]", isLoggedIn ? "True" : "False");
    // Without a messaging login there is nothing to register for push messages, and no logout to
    // wait for.
    if (!isLoggedIn)
        return;
    Notifications::PandexWrapper::RegisterPandexPushMessages(pushToken);
    // Subscribed only after a successful login, so GameLogout is not called for a session that
    // never began.
    if (const Ref<Veltrix::Platform::Auth::IAuthService> authService = AuthSingleton::Get())
        authService->OnLogout += {this, &VXTelemetryService::OnLogout};
}

void VXTelemetryService::OnLogout()
{
    Notifications::PandexWrapper::GameLogout();
    // Removes itself, because the next login subscribes again; otherwise one logout would then be
    // handled twice.
    if (const Ref<Veltrix::Platform::Auth::IAuthService> authService = AuthSingleton::Get())
        authService->OnLogout -= {this, &VXTelemetryService::OnLogout};
}

void VXTelemetryService::StartAttribution()
{
    // The platform service is the attribution's id source, so it is built before the once-guard is spent.
    RegisterWithPlatform();
    // One wrapper starts the attribution service once; a later push token must not start it again.
    if (m_uaWrapper)
        return;
    m_currentConfig = m_relConfig;
    // Created before the configuration is tested, so a missing configuration uses up the single
    // attempt: the error is logged once and later push tokens return at the guard above.
    m_uaWrapper = std::make_unique<UAWrapper>();
    if (!m_currentConfig) {
        LogError("Unable to find UAConfig for this environment");
        return;
    }
    // Hands over the platform service as the source of ids, which is why RegisterWithPlatform has
    // to run first.
    m_uaWrapper->UAStart(UAConfig(m_currentConfig->AppFlyersConfig.AndroidDevKey, ""), AuthSingleton::Get(),
                         Ref<Telemetry::IUaIdService>(m_clientTelemetryService.get()));
}

} // namespace Tavro
