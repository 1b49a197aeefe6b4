/*
 * Fills the client's function table with entries that forward to the one plugin of the process.
 * Entry turns a lambda into a plain function pointer of the slot's signature, and turns what the
 * lambda returns or throws into an ApiError. Each Fill function covers one group of slots, and
 * GetQxApi runs them all on the caller's table. Some entries do no more than write a line to the
 * probe's log.
 */
#include "engine/base/ProcessWide.h"
#include "engine/ports/SystemInfo.h"
#include "engine/runtime/Time.h"
#include "sandbox/device/Device.h"
#include "sandbox/plugin/NativePlugin.h"

namespace Sandbox::Plugin {

namespace {

ProcessWide<NativePlugin> s_plugin;

/// Makes a table entry of a lambda. No exception may cross the boundary.
template <class Step>
struct Entry {
    // The lambda is passed for its type alone. The function pointer has no room for state, so the
    // call makes a fresh Step(), which works only for lambdas without captures.
    Entry(Step) {}

    template <class... Args>
    using Function = ApiError (*)(Args...);

    // Args are deduced from the slot being assigned. That is how a lambda with `auto...`
    // parameters gets its argument types, and why a changed slot signature shows up here when
    // compiling.
    template <class... Args>
    operator Function<Args...>() const
    {
        // A step that returns nothing counts as Success; otherwise its own ApiError is passed
        // through.
        return [](Args... args) {
            try {
                if constexpr (std::is_void_v<std::invoke_result_t<Step, Args...>>)
                    return Step()(args...), ApiError::Success;
                else
                    return Step()(args...);
            } catch (const std::exception& error) {
                LogWarning("[plugin] {}", error.what());
                return ApiError::InternalError;
            }
        };
    }
};

void Note(std::string_view text)
{
    s_plugin->Probe().Log("Native", Quarnix::LogLevel::Info, text);
}

const char* Timezone()
{
    // Static, so that the returned pointer outlives the call. The next call overwrites the text.
    static std::string name;
    // Cut to whole hours: an offset of +2 gives "Etc/GMT-2", -5 gives "Etc/GMT+5", and +5.5 is
    // treated as 5.
    const auto hours = static_cast<int>(Time::UtcOffset().TotalHours());
    name = hours == 0 ? "Etc/UTC" : fmt::format("Etc/GMT{:+}", -hours); // These zones' signs are reversed.
    return name.c_str();
}

ApiError Send(int32_t timeoutMs, int32_t retryDelayMs, int32_t count, const int32_t* methods, const uint8_t* bodies,
              const int32_t* sizes, int32_t rpcId, Handle handle, CallCallbackDelegate call, FreeHandleDelegate free)
{
    // Built before the arguments are checked, so that the batch already owns the handle: a refused
    // call frees it too, without calling it.
    Batch batch{rpcId,
                {},
                Duration::FromMilliseconds(timeoutMs),
                Duration::FromMilliseconds(retryDelayMs),
                {handle, call, free}};
    // Zero is never the first id given out, since NextRpcId increments its counter from 0 before
    // returning it.
    if (count < 1 || rpcId == 0)
        return ApiError::InvalidParameters;
    // The bodies lie end to end in one buffer. With sizes 3 and 5, the first action takes bytes 0
    // to 2; the loop step then moves the pointer on by 3 and raises i, and the second takes bytes
    // 3 to 7.
    for (int32_t i = 0; i < count; bodies += sizes[i++])
        batch.actions.push_back({.Method = methods[i], .Payload = {bodies, bodies + sizes[i]}});
    return s_plugin->Send(std::move(batch));
}

void FillLifeEntries(QxApi& api)
{
    api.QxPluginOnStart = Entry([] { return s_plugin->Start(); });
    api.QxPluginOnResume = Entry([] { return s_plugin->Resume(); });
    api.QxPluginOnUpdate = Entry([] { return s_plugin->Update(); });
    api.QxPluginOnPause = Entry([] { return s_plugin->Pause(); });
    api.QxPluginOnStop = Entry([] { return s_plugin->Stop(); });
    api.QxPluginGetState = Entry([](PluginState* state) { *state = s_plugin->State(); });
    api.QxPluginSync = Entry([] { return s_plugin->Sync(); });
    api.QxPluginSetUserAgent = Entry([](const char* userAgent) { return s_plugin->SetUserAgent(userAgent); });
    api.QxPluginSetProduct =
        Entry([](const char* name, const char* version) { Note(fmt::format("Product {} {}", name, version)); });
    api.QxPluginSetBackgroundMode = Entry([](int32_t on) { Note(fmt::format("Background mode {}", on)); });
    api.QxPluginDeferLocationPermissionRequest =
        Entry([](int32_t on) { Note(fmt::format("Location request deferred {}", on)); });
    // The handles fill ClientEvents by position, channelAuth first, so the order of its members
    // must match the order of the slot's parameters. All of them share the same call and free
    // functions.
    api.QxPluginSetCallbacks = Entry([](CallCallbackDelegate call, FreeHandleDelegate free, auto... handles) {
        return s_plugin->SetCallbacks({ClientCallback(handles, call, free)...});
    });
}

void FillLogEntries(QxApi& api)
{
    // The tag is dropped; group, level and message go to the probe.
    api.QxPluginAddMurrelLog = Entry([](const char* /*tag*/, const char* group, Quarnix::LogLevel level,
                                        const char* message) { s_plugin->Probe().Log(group, level, message); });
    api.QxPluginAddMurrelMarker = Entry([](const char* marker) { Note(marker); });
    api.QxPluginBeginTrace = Entry([](const char* label) { Note(fmt::format("Trace {} begins", label)); });
    api.QxPluginEndTrace = Entry([] { Note("Trace ends"); });
    api.QxPluginStartMurrel = Entry([](uint16_t port) { return s_plugin->StartLogServer(port); });
    api.QxPluginStopMurrel = Entry([] { return s_plugin->StopLogServer(); });
}

void FillDeviceAndMapEntries(QxApi& api)
{
    api.QxPluginGetDeviceCountryCode = Entry([](const char** code) { *code = SystemInfo::Current().country.c_str(); });
    api.QxPluginGetDeviceLanguageCode =
        Entry([](const char** code) { *code = SystemInfo::Current().language.c_str(); });
    api.QxPluginGetDeviceTimezone = Entry([](const char** zone) { *zone = Timezone(); });
    // Reads the device's location without going through the plugin object, so it answers before a
    // start and after a stop as well.
    api.QxMapGetCurrentLocation = Entry([](Location* location) { *location = NativePlugin::CurrentLocation(); });
    api.QxMapClearCache = Entry([] { return s_plugin->ClearCache(); });

    // The client has a compass and map views of its own, and calls none of these.
    const Entry notSupported([](auto...) { return ApiError::NotSupported; });
    // One object serves all these slots, as it converts to each signature separately and its
    // lambda accepts whatever arguments come.
    api.QxMapGetCompassHeading = notSupported;
    api.QxMapAddView = notSupported;
    api.QxMapGetMaxViews = notSupported;
    api.QxMapGetView = notSupported;
    api.QxMapGetViewCount = notSupported;
    api.QxMapRemoveView = notSupported;
    api.QxMapSetView = notSupported;
    api.QxGameFindEntitiesInView = notSupported;
}

void FillServerEntries(QxApi& api)
{
    api.QxServerSetServer = Entry([](const char* hostPort) { return s_plugin->SetServer(hostPort); });
    api.QxServerRequestAuthToken =
        Entry([](const char* authId, const uint8_t* token, int32_t size, const SessionOptionsData* options) {
            // The token is taken by pointer and size, so it may contain zero bytes, unlike the
            // provider, which ends at the first one.
            return s_plugin->SignIn({.Provider = authId,
                                     .Token = {token, token + size},
                                     .PreventsAccountCreation = options->preventAccountCreation != 0});
        });
    api.QxServerTerminateSession = Entry([] { return s_plugin->TerminateSession(); });
    api.QxServerGenerateRpcId = Entry([](int32_t* rpcId) { *rpcId = s_plugin->NextRpcId(); });
    // The wrapper lets the slot's type supply the parameters; they must fit those of Send above in
    // number and order.
    api.QxServerSend = Entry([](auto... args) { return Send(args...); });
    api.QxServerSetDebugInfo =
        Entry([](const uint8_t* info, int32_t size) { s_plugin->SetDebugInfo({info, info + size}); });
    // A single call reports everything committed, so zero is always written to left. The free
    // function is not needed here.
    api.QxServerProcessEvents =
        Entry([](GameEventDelegate onEvent, ByteAllocatorDelegate allocate, FreeHandleDelegate, int32_t* left) {
            *left = 0;
            return s_plugin->ProcessEvents(onEvent, allocate);
        });
}

} // namespace

// C linkage keeps the exported name plain, so it can be looked up by that name. Slots that none of
// the four functions assigns keep what the caller had in them.
extern "C" void GetQxApi(QxApi* table)
{
    FillLifeEntries(*table);
    FillLogEntries(*table);
    FillDeviceAndMapEntries(*table);
    FillServerEntries(*table);
}

} // namespace Sandbox::Plugin
