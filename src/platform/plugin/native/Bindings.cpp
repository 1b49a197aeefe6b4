/*
 * Wraps the entries of the native function table in calls with C++ types. Each call fetches its
 * entry through Api(), which throws while no table is loaded, and passes the result to
 * CheckResult, which logs a failure. Entries with a single out value go through Query, and
 * callbacks are turned into handles that the plugin gives back to CallCallbackImpl and
 * DeleteCallbackImpl. Apart from Send, which returns the plugin's result, a caller learns of a
 * failure only from the log or from a zero value.
 */
#include "platform/plugin/native/Bindings.h"

#include "platform/plugin/native/QxEntryPoints.h"

namespace Veltrix::Quarnix {

using namespace QxEntryPoints;
using PluginUtils::CreateHandle;

namespace {

constexpr std::string_view PLUGIN = "PluginBindings";
constexpr std::string_view AUTH = "AuthBindings";
constexpr std::string_view RPC = "RpcBindings";

// Takes the table entry itself, not a call of it, so callers pass `Api().QxPluginGetState` without
// parentheses. On failure it returns a fresh T{} rather than `value`, because the entry may have
// written part of it before failing. GetState then gives PluginState::Undefined, and GenerateRpcId
// gives 0.
template <class T>
T Query(std::string_view api, std::string_view entrypoint, ApiError (*entry)(T*))
{
    T value{};
    return CheckResult(api, entrypoint, entry(&value)) == ApiError::Success ? value : T{};
}

// Copies the plugin's text into a string at once, so callers hold no native pointer. A failed call
// and a null text both come out as an empty string, and callers cannot tell the two apart.
std::string QueryText(std::string_view entrypoint, ApiError (*entry)(const char**))
{
    const char* text = Query(PLUGIN, entrypoint, entry);
    return text ? text : "";
}

} // namespace

void PluginBindings::AddMurrelLog(const std::string& tag, const std::string& group, LogLevel lvl, const char* msg)
{
    // Without this test Api() would throw for a message logged before the plugin is loaded; such a
    // message is dropped instead. The other wrappers let Api() throw.
    if (IsLoaded())
        CheckResult(PLUGIN, "AddMurrelLog", Api().QxPluginAddMurrelLog(tag.c_str(), group.c_str(), lvl, msg));
}

// clang-format off
void PluginBindings::ClearCache() { CheckResult(PLUGIN, "ClearCache", Api().QxMapClearCache()); }
void PluginBindings::Sync() { CheckResult(PLUGIN, "Sync", Api().QxPluginSync()); }
void PluginBindings::OnStart() { CheckResult(PLUGIN, "OnStart", Api().QxPluginOnStart()); }
void PluginBindings::OnStop() { CheckResult(PLUGIN, "OnStop", Api().QxPluginOnStop()); }
void PluginBindings::OnPause() { CheckResult(PLUGIN, "OnPause", Api().QxPluginOnPause()); }
void PluginBindings::OnResume() { CheckResult(PLUGIN, "OnResume", Api().QxPluginOnResume()); }
void PluginBindings::OnUpdate() { CheckResult(PLUGIN, "OnUpdate", Api().QxPluginOnUpdate()); }
void PluginBindings::StartMurrel(uint16_t port) { CheckResult(PLUGIN, "StartMurrel", Api().QxPluginStartMurrel(port)); }
PluginState PluginBindings::GetState() { return Query(PLUGIN, "GetState", Api().QxPluginGetState); }
// clang-format on

void PluginBindings::SetBackgroundMode(bool on)
{
    // The entry takes an int32_t, so true arrives as 1 and false as 0.
    CheckResult(PLUGIN, "SetBackgroundMode", Api().QxPluginSetBackgroundMode(on));
}

void PluginBindings::DeferLocationPermissionRequest(bool defer)
{
    CheckResult(PLUGIN, "DeferLocationPermissionRequest", Api().QxPluginDeferLocationPermissionRequest(defer));
}

void PluginBindings::SetProduct(const std::string& productName, const std::string& productVersion)
{
    CheckResult(PLUGIN, "SetProduct", Api().QxPluginSetProduct(productName.c_str(), productVersion.c_str()));
}

void PluginBindings::SetUserAgent(const std::string& userAgent)
{
    CheckResult(PLUGIN, "SetUserAgent", Api().QxPluginSetUserAgent(userAgent.c_str()));
}

std::string PluginBindings::GetDeviceCountryCode()
{
    return QueryText("GetDeviceCountryCode", Api().QxPluginGetDeviceCountryCode);
}

std::string PluginBindings::GetDeviceLanguageCode()
{
    return QueryText("GetDeviceLanguageCode", Api().QxPluginGetDeviceLanguageCode);
}

std::string PluginBindings::GetDeviceTimezone()
{
    return QueryText("GetDeviceTimezone", Api().QxPluginGetDeviceTimezone);
}

// Each delegate moves into a handle of its own, which lives until the plugin passes it to
// DeleteCallbackImpl. The handles must stay in the order of the table's parameters: all five have
// the same type, so the compiler would accept a swap. C++ does not fix the order in which the
// CreateHandle calls run, so nothing may depend on which handle has the lower number.
void PluginBindings::SetCallbacks(ProcessResponseDelegate onChannelAuth, ProcessResponseDelegate onLocationUpdate,
                                  ProcessResponseDelegate onDownstreamAction, ProcessResponseDelegate onSyncRequested,
                                  ProcessResponseDelegate onClientSettingsUpdated)
{
    CheckResult(PLUGIN, "SetCallbacks",
                Api().QxPluginSetCallbacks(
                    CallCallbackImpl, DeleteCallbackImpl, CreateHandle(std::move(onChannelAuth)),
                    CreateHandle(std::move(onLocationUpdate)), CreateHandle(std::move(onDownstreamAction)),
                    CreateHandle(std::move(onSyncRequested)), CreateHandle(std::move(onClientSettingsUpdated))));
}

void AuthBindings::SetServer(const std::string& hostPort)
{
    CheckResult(AUTH, "SetServer", Api().QxServerSetServer(hostPort.c_str()));
}

void AuthBindings::RequestAuthToken(const std::string& authId, ByteView token, const SessionOptionsData& options)
{
    CheckResult(
        AUTH, "RequestAuthToken  ",
        Api().QxServerRequestAuthToken(authId.c_str(), token.data(), static_cast<int32_t>(token.size()), &options));
}

void AuthBindings::TerminateSession()
{
    CheckResult(AUTH, "TerminateSession", Api().QxServerTerminateSession());
}

// Query does not fit here, because the entry takes the three delegates before its out value. A
// failure gives 0, the same as when nothing is pending, so a caller that loops until 0 also stops
// on an error.
int32_t GameBindings::ProcessEvents(GameEventDelegate onEvent, ByteAllocatorDelegate allocator,
                                    FreeHandleDelegate deallocator)
{
    int32_t updatesLeft = 0;
    const ApiError result = Api().QxServerProcessEvents(onEvent, allocator, deallocator, &updatesLeft);
    return CheckResult("GameBindings", "ProcessEvents", result) == ApiError::Success ? updatesLeft : 0;
}

Location LocationBindings::GetCurrentLocation()
{
    return Query("LocationBindings", "GetCurrentLocation", Api().QxMapGetCurrentLocation);
}

int32_t RpcBindings::GenerateRpcId()
{
    return Query(RPC, "GenerateRpcId", Api().QxServerGenerateRpcId);
}

ApiError RpcBindings::Send(int32_t rpcId, int32_t timeoutMs, int32_t retryDelayMs, int32_t count,
                           const int32_t* methods, const uint8_t* bodies, const int32_t* sizes,
                           ProcessResponseDelegate callback)
{
    // The entry takes rpcId seventh, while this method takes it first. Several of these parameters
    // are plain int32_t, so a mistaken order would still compile.
    return CheckResult(RPC, "Send",
                       Api().QxServerSend(timeoutMs, retryDelayMs, count, methods, bodies, sizes, rpcId,
                                          CreateHandle(std::move(callback)), CallCallbackImpl, DeleteCallbackImpl));
}

void RpcBindings::SetDebugInfo(const uint8_t* debugInfo, int32_t debugSize)
{
    CheckResult(RPC, "SetDebugInfo", Api().QxServerSetDebugInfo(debugInfo, debugSize));
}

} // namespace Veltrix::Quarnix
