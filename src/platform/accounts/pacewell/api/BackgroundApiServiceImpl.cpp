/*
 * Links the game to the native background library and to the server's stored settings. Calls go
 * down as plain integers and C strings; results come back either directly, through server replies,
 * or through static callbacks that find the component in s_instance. Callbacks only queue work,
 * which OnUpdate later runs to complete the waiting promise. InitializeAPIService must come before
 * anything that needs the server, since it supplies the plugin and the RPC helper. Permission and
 * session requests each have their own pending slot, holding one request at a time.
 */
#include "platform/accounts/pacewell/api/BackgroundApiServiceImpl.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessWide.h"
#include "platform/accounts/pacewell/api/NativeLibrary.h"
#include "platform/accounts/pacewell/util/Futures.h"
#include "platform/accounts/util/LastingObject.h"
#include "protocol/auth/BackgroundDevice.h"
#include "protocol/platform/FitnessActions.h"
#include "protocol/platform/PlatformGameAction.h"

namespace Veltrix::Platform::Pacewell::inline BackgroundApiService {

using namespace Com::Veltrixproject::Platform::Auth;
using namespace Platform::Internal::Protos;
using Quarnix::RpcStatus;

namespace {

constexpr auto REGISTER_DEVICE = Platform::Protos::PlatformClientAction::REGISTER_BACKGROUND_SERVICE;
constexpr const char* NOT_INITIALIZED = "Call InitializeAPIService before using";

// Both conversions below walk this table, so a further stored service needs one new row here.
// Breadcrumb has no row, and ConfigureServices strips it before settings are built.
constexpr std::pair<BgService, bool PacewellSettingsProto::*> STORED_SERVICES[] = {
    {BgService::Fitness, &PacewellSettingsProto::FitnessServiceEnabled},
    {BgService::Awareness, &PacewellSettingsProto::AwarenessServiceEnabled},
    {BgService::Sensor, &PacewellSettingsProto::SensorServiceEnabled},
};

/// Not process-wide state: the library may call back at any time, and a destroyed component withdraws itself.
LiveInstance<BackgroundApiServiceImpl> s_instance;
// Keeps the component that Instance() created. The callbacks do not use it; they go through
// s_instance, which OnDestroy withdraws.
ProcessWide<Ref<IBackgroundApiService>> s_factoryInstance;

// Fitness with Sensor, 1 | 8 = 9, sets those two flags to true and the Awareness flag to false.
PacewellSettingsProto ToSettings(BgService services)
{
    PacewellSettingsProto settings;
    for (const auto& [service, flag] : STORED_SERVICES)
        settings.*flag = HasAny(services, service);
    return settings;
}

// The reverse of ToSettings: Fitness and Awareness enabled give 1 | 2 = 3, and no enabled flag
// gives Unset.
BgService ToServices(const PacewellSettingsProto& settings)
{
    BgService services = BgService::Unset;
    for (const auto& [service, flag] : STORED_SERVICES)
        services |= settings.*flag ? service : BgService::Unset;
    return services;
}

// A reply counts only if the transport succeeded and the server's own status is SUCCESS too. The
// transport is tested first, because after a failed call the reply's status says nothing useful.
// The refusal text is a format string that receives both statuses.
template <class Reply>
bool IsConfirmed(const Reply& reply, RpcStatus status, std::string_view refusal)
{
    if (status != RpcStatus::Success)
        AsLog::Error("RPC failed RpcStatus: {0}", status);
    else if (reply.Status != Reply::Types::Status::SUCCESS)
        AsLog::Error(refusal, status, reply.Status);
    else
        return true;
    return false;
}

// Ends the request as well as failing it, so the waiting caller gets an answer and the slot is
// free for the next request.
template <class T>
void FailUninitialized(std::string_view step, PendingRequest<T>& request)
{
    AsLog::Error("{0}: {1}", step, NOT_INITIALIZED);
    request.End().CompleteFailed(PacewellException(NOT_INITIALIZED));
}

} // namespace

// The component is added to a lasting object on the first call, and later calls return that same
// one.
Ref<IBackgroundApiService> BackgroundApiServiceFactory::Instance()
{
    if (!*s_factoryInstance)
        *s_factoryInstance =
            CreateLastingObject("Background API Service Impl")->AddComponent<BackgroundApiServiceImpl>();
    return *s_factoryInstance;
}

void BackgroundApiServiceImpl::OnAwake()
{
    s_instance.Set(this);
}

void BackgroundApiServiceImpl::OnDestroy()
{
    // Withdrawn before the client shuts down, so a callback arriving during the shutdown finds no
    // live instance and is merely logged.
    s_instance.Withdraw(this);
    m_entryClass = {};
    if (const auto result = static_cast<ApiError>(Native::BackgroundShutdownClient()); result != ApiError::Success)
        AsLog::Error("ShutdownClient failed: {0}", result);
}

bool BackgroundApiServiceImpl::InitializeAPIService(const std::string& host, int32_t intVersion,
                                                    const std::string& productName, const std::string& version,
                                                    const std::string& tokenIdentifier,
                                                    Ref<Quarnix::IQuarnixPlugin> plugin)
{
    // Identifier, plugin and RPC helper are stored before the native start is tried, so server
    // requests remain possible if that start fails.
    m_tokenIdentifier = tokenIdentifier;
    m_plugin = plugin;
    m_rpcHelper = Util::RpcHelper(plugin);
    s_instance.Set(this);

    // An empty result means the Android side threw, possibly before the library was loaded, so the
    // native configure call is skipped. Any other result, even an error code, still leads to it.
    // Comparing an empty optional with Success gives false.
    const std::optional<ApiError> result = StartAndroidClient();
    if (result)
        Native::BGCoreConfigure(
            Native::CoreConfiguration{host.c_str(), intVersion, productName.c_str(), version.c_str()});
    return result == ApiError::Success;
}

std::optional<ApiError> BackgroundApiServiceImpl::StartAndroidClient()
{
    try {
        const JavaObject system = JavaObject::Class("java.lang.System");
        system.Call("loadLibrary", "VeltrixLabsPlugin");
        system.Call("loadLibrary", Native::LIBRARY_NAME);
        // Assigned only after both libraries have loaded. If loading throws on the first start,
        // the entry class stays empty, and ApplyLocally tests for that before calling into it.
        m_entryClass = JavaObject::Class(Native::ENTRY_CLASS);
        m_activity = Java::Activity();
        return static_cast<ApiError>(m_entryClass.Call<int32_t>("initializeClient", m_activity));
    } catch (const JavaError& error) {
        AsLog::Error("Loading native library failed");
        LogException(error);
        return std::nullopt;
    }
}

// Has three paths. Without a server update the services are applied at once. With one, a request
// equal to the native configuration reads the server's settings, and a different one stores the
// new set. For example, Fitness | Breadcrumb is 5 and becomes 1; if the library already reports 1,
// the server is read, and if it reports 3, the value 1 is stored.
Future<bool> BackgroundApiServiceImpl::ConfigureServices(BgService services, bool updateServerSettings)
{
    services &= ~BgService::Breadcrumb; // Sessions are switched one by one.
    if (!updateServerSettings) {
        ApplyLocally(services);
        return PromiseUtil::GetSucceededFuture(true);
    }

    Future<bool> future;
    const auto promise = Promise<bool>::Create(future);
    const bool isUnchanged = services == ConfiguredServices();
    // If the request cannot be sent, the promise is settled with false here, so the caller is not
    // left waiting for a reply.
    if (!m_rpcHelper.SendRpc(isUnchanged ? ReadSettingsRequest(promise) : StoreSettingsRequest(services, promise)))
        promise.CompleteSucceeded(false);
    return future;
}

// The server's answer wins: its settings are applied locally even where they differ from what the
// caller asked for. The && keeps an unconfirmed reply from being applied.
Quarnix::ActionRequestPtr BackgroundApiServiceImpl::ReadSettingsRequest(Promise<bool> promise)
{
    const auto onReply = [this, promise](const GetPacewellSettingsResponseProto& reply, RpcStatus status) {
        promise.CompleteSucceeded(IsConfirmed(reply, status, "Rpc failed: Status {0} response status {1}")
                                  && Guarded([&] { ApplyLocally(ToServices(reply.PacewellSettings.OrDefault())); }));
    };
    return m_rpcHelper.CreateActionRequest<FitnessAction::GET_PACEWELL_SETTINGS>({}, {this, onReply});
}

// Applies the services locally only after the server has confirmed them, so a refused update
// leaves the native configuration as it was and gives false.
Quarnix::ActionRequestPtr BackgroundApiServiceImpl::StoreSettingsRequest(BgService services, Promise<bool> promise)
{
    const auto onReply = [this, promise, services](const UpdatePacewellFitnessResponseProto& reply, RpcStatus status) {
        promise.CompleteSucceeded(IsConfirmed(reply, status, "Rpc failed: Status {0} response status {1}, ")
                                  && Guarded([&] { ApplyLocally(services); }));
    };
    return m_rpcHelper.CreateActionRequest<FitnessAction::UPDATE_PACEWELL_SETTINGS>(
        {.PacewellSettings = ToSettings(services)}, {this, onReply});
}

// The library's result is only logged, not handed back. The background service is initialised
// again after each change of configuration.
void BackgroundApiServiceImpl::ApplyLocally(BgService services)
{
    AsLog::Info("Calling BGConfigure {0}", services);
    const auto result = static_cast<ApiError>(Native::BGConfigure(static_cast<uint64_t>(services)));
    AsLog::Info("BGConfigure returns {0}", result);
    if (m_entryClass) // There is none after a failed start, and signing out must still work then.
        m_entryClass.Call("initializeBackgroundService", m_activity);
}

void BackgroundApiServiceImpl::GetAndUpdateBackgroundToken()
{
    AsLog::Info("Calling GetAndUpdateBackgroundToken");
    // Sign-in asks for the token even when initialising failed; an empty plugin would throw into it.
    if (!m_plugin)
        return AsLog::Error("GetAndUpdateBackgroundToken: {0}", NOT_INITIALIZED);

    // Runs when the server answers. A failed registration is only logged, and the token the
    // library holds is left alone.
    const auto onReply = [this](const RegisterBackgroundDeviceResponseProto& reply, RpcStatus status) {
        if (status == RpcStatus::Success
            && reply.Status == RegisterBackgroundDeviceResponseProto::Types::Status::SUCCESS)
            UpdateBackgroundToken(reply.Token.Get());
        else
            AsLog::Warn("Rpc Failed: RpcStatus {0} Status {1}", status, reply.Status);
    };
    m_rpcHelper.SendRpc(
        m_rpcHelper.CreateActionRequest<REGISTER_DEVICE>({.DeviceType = m_tokenIdentifier}, {this, onReply}));
}

// Passes the serialised token with its length; a null token becomes a null pointer with length 0,
// which OnLogout uses. The bytes live in a local buffer that ends with this call.
ApiError BackgroundApiServiceImpl::UpdateBackgroundToken(const BackgroundToken* token)
{
    const Bytes bytes = token ? token->ToBytes() : Bytes();
    return static_cast<ApiError>(
        Native::BGUpdateBackgroundToken(token ? bytes.data() : nullptr, static_cast<int32_t>(bytes.size())));
}

// Takes the token away first, then switches the services off with BGConfigure(0). Passing false
// keeps this local, so the settings stored on the server survive the logout. The future is
// disposed because nobody waits for it.
void BackgroundApiServiceImpl::OnLogout()
{
    AsLog::Info("BackgroundApiService.OnLogout");
    UpdateBackgroundToken(nullptr);
    ConfigureServices(BgService::Unset, false).Dispose();
}

BgService BackgroundApiServiceImpl::ServicesAvailable() const
{
    return static_cast<BgService>(Native::BGServicesAvailable());
}

// Asks the library each time instead of keeping a copy, so ConfigureServices compares against what
// is configured at that moment.
BgService BackgroundApiServiceImpl::ConfiguredServices() const
{
    return static_cast<BgService>(Native::BGConfiguredServices());
}

// The result is a set of flags: 3 means Location and BackgroundLocation together.
BgPermission BackgroundApiServiceImpl::PermissionsRequired(BgService service) const
{
    return static_cast<BgPermission>(Native::BGPermissionsRequired(static_cast<uint64_t>(service)));
}

BgPermissionStatus BackgroundApiServiceImpl::PermissionStatus(BgPermission permission) const
{
    return static_cast<BgPermissionStatus>(Native::BGPermissionStatus(static_cast<uint64_t>(permission)));
}

bool BackgroundApiServiceImpl::LocationDataIsAvailableInBackground() const
{
    return Native::BGIsLocationDataAvailableInBackground();
}

bool BackgroundApiServiceImpl::HasPreciseLocationAccess() const
{
    return Native::BGHasPreciseLocationAccess();
}

Future<BgPermissionStatus> BackgroundApiServiceImpl::RequestPermission(BgPermission permission)
{
    if (m_permissionRequest.IsInProgress())
        return Refuse<BgPermissionStatus>("Permission request already in progress");
    // Begun before the native call, because the callback may arrive before that call returns, and
    // PermissionsCallback drops an answer when no request is in progress.
    const auto future = m_permissionRequest.Begin();
    // A non-zero code means the request did not start. It is ended at once with Unknown, which
    // frees the slot for another try.
    if (Native::BGRequestPermission(static_cast<uint64_t>(permission), &PermissionsCallback) != 0)
        m_permissionRequest.End().CompleteSucceeded(BgPermissionStatus::Unknown);
    return future;
}

// Static because the library takes a plain function pointer with no object attached; the component
// is looked up through s_instance instead. The promise is not completed here but in an action that
// OnUpdate runs, so callers are resumed on the game's side.
void BackgroundApiServiceImpl::PermissionsCallback(uint64_t status)
{
    const bool isLive = s_instance.Use([status](BackgroundApiServiceImpl& self) {
        // An answer that no request is waiting for is logged and dropped, since there is no
        // promise to complete.
        if (!self.m_permissionRequest.IsInProgress()) {
            return AsLog::Error("BackgroundApiServiceImpl Bad usage of callback: promise {0} in progress {1}",
                                self.m_permissionRequest.PromiseState(), false);
        }
        const auto finish = [&self, status] {
            self.StartRoutine(self.FinishPermissionsRequest(static_cast<BgPermissionStatus>(status)));
        };
        self.m_actions.Enqueue({&self, finish});
    });
    if (!isLive)
        AsLog::Error("PermissionsCallback: {0}", NOT_INITIALIZED);
}

// Runs from the action queue, some time after the callback, so it checks again that an instance
// exists. While the plugin is paused it waits for the end of the frame before completing; it waits
// once, not until the pause is over. The plugin is tested for null because a permission can be
// requested before InitializeAPIService.
Routine BackgroundApiServiceImpl::FinishPermissionsRequest(BgPermissionStatus status)
{
    if (!s_instance.Exists())
        co_return FailUninitialized("FinishPermissionsRequest", m_permissionRequest);
    if (m_plugin && m_plugin->PluginState() == Quarnix::PluginState::Pause)
        co_await EndOfFrame();
    m_permissionRequest.End().CompleteSucceeded(status);
}

// Answers at once, unlike EnableBreadcrumbSession; 0 from the library means success. The native
// structure borrows its strings from info, which must stay alive during the call.
bool BackgroundApiServiceImpl::CreateBreadcrumbSession(const BreadcrumbSessionInfo& info)
{
    LogInfo("Calling BGCreateBreadcrumbSession with sessionInfo: Veltrix.Platform.Pacewell.BreadcrumbSessionInfo");
    const Native::BreadcrumbSessionInfoInternal native{info.context.c_str(), info.durationS, info.minUpdateIntervalS,
                                                       info.notificationMessage.c_str()};
    return Native::BGCreateBreadcrumbSession(&native) == 0;
}

// One switch at a time for all sessions: while the answer for one id is pending, a call for
// another id is refused too. The callback carries only a success flag, so two open requests could
// not be told apart.
Future<bool> BackgroundApiServiceImpl::EnableBreadcrumbSession(const std::string& sessionId, bool enabled)
{
    if (m_sessionRequest.IsInProgress())
        return Refuse<bool>("Enable session request already in progress");
    AsLog::Info("sessionEnableInProgress = true");
    // As with permissions, the request is opened before the native call so that an early callback
    // finds it. A non-zero code ends it with false.
    const auto future = m_sessionRequest.Begin();
    AsLog::Info("Calling BGEnableBreadcrumbSession for {0} {1}", sessionId, enabled);
    if (Native::BGEnableBreadcrumbSession(sessionId.c_str(), enabled, &SessionCallback) != 0)
        m_sessionRequest.End().CompleteSucceeded(false);
    return future;
}

void BackgroundApiServiceImpl::SessionCallback(bool success)
{
    const bool isLive = s_instance.Use([success](BackgroundApiServiceImpl& self) {
        AsLog::Info("SessionCallback: instance OK");
        if (!self.m_sessionRequest.IsInProgress())
            return AsLog::Error("Bad usage of callback: {0} {1}", self.m_sessionRequest.PromiseState(), false);
        // Queued with the component as its owner; the promise is completed later by
        // FinishSessionRequest.
        self.m_actions.Enqueue({&self, [&self, success] { self.FinishSessionRequest(success); }});
    });
    if (!isLive)
        AsLog::Error("SessionCallback: {0}", NOT_INITIALIZED);
}

// Checks the instance once more because the action runs later than the callback. Unlike the
// permission answer, this one does not wait when the plugin is paused.
void BackgroundApiServiceImpl::FinishSessionRequest(bool success)
{
    if (!s_instance.Exists())
        return FailUninitialized("FinishSessionRequest", m_sessionRequest);
    m_sessionRequest.End().CompleteSucceeded(success);
    AsLog::Info("Session callback complete: {0}", success);
}

BreadcrumbSessionState BackgroundApiServiceImpl::QueryBreadcrumbSession(const std::string& sessionId) const
{
    // Zeroed first, so if the library fills in nothing the answer is an inactive session with 0
    // seconds left.
    Native::BreadcrumbSessionStateInternal state{};
    Native::BGQueryBreadcrumbSession(sessionId.c_str(), &state);
    return {state.remainingDurationS, state.sessionActive != 0};
}

} // namespace Veltrix::Platform::Pacewell::inline BackgroundApiService
