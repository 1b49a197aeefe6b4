/*
 * Replaces the native plugin's function table with lambdas that write to the one current
 * ScriptedPlugin. Calls from the bridge come in through the table and end up as text in calls, as
 * entries in batches or as log lines. The other direction is driven by the test: Raise and Reply
 * push events and responses into the bridge's callbacks, and nextPump plays the game events of one
 * processing call. Construct the object before the bridge is used, and let the bridge register its
 * callbacks before calling Raise.
 */
#pragma once

#include "engine/base/Bytes.h"
#include "platform/plugin/native/QxEntryPoints.h"

#include <mutex>
#include <string>
#include <vector>

namespace Veltrix::Quarnix {

/// A function table with no plugin behind it: it records what the bridge does, and its user plays the native side.
/// While it exists it is the loaded table. For tests, fuzz targets and benchmarks of the bridge alone.
class ScriptedPlugin {
public:
    // The values index m_events, so their order must be the order in which the bridge passes its
    // handles to QxPluginSetCallbacks.
    enum Event { CHANNEL_AUTH, LOCATION, DOWNSTREAM, SYNC, SETTINGS };

    // One send, with its arrays copied out of the caller's pointers so that a test can read them
    // and reply after the call has returned.
    struct Batch {
        int32_t rpcId;
        int32_t timeoutMs;
        int32_t retryDelayMs;
        std::vector<int32_t> methods;
        std::vector<int32_t> sizes;
        Bytes bodies;
        Handle handle;
    };

    ScriptedPlugin()
    {
        // Set before the table is loaded, since most of the recording functions use s_current
        // without testing it.
        s_current = this;
        QxEntryPoints::LoadApiBindings(&Fill);
    }
    // The bridge must have made its last recorded call by now; only the log function accepts that
    // there is no current object.
    ~ScriptedPlugin() { s_current = nullptr; }

    // The record goes to the callback as an untyped pointer, so its type must be the one that the
    // bridge expects for this event. Before the callbacks are registered m_events is empty and at
    // throws.
    template <class Record>
    void Raise(Event event, const Record& record) const
    {
        QxEntryPoints::CallCallbackImpl(m_events.at(event), &record);
    }

    static void Reply(const Batch& batch, RpcStatus status, const std::vector<Bytes>& payloads = {})
    {
        // These entries only point into payloads, and params points to them in turn. All of it
        // lives just until the callback returns.
        std::vector<MarshallableByteArray> arrays;
        arrays.reserve(payloads.size());
        for (const Bytes& payload : payloads)
            arrays.push_back({payload.data(), int32_t(payload.size())});
        const MarshallableRpcResponseEventParams params{batch.rpcId, status, arrays.data(), int32_t(arrays.size())};
        QxEntryPoints::CallCallbackImpl(batch.handle, &params);
    }

    /// Takes the lines of the native log at that level, as "group: text".
    std::vector<std::string> TakeLog(LogLevel level)
    {
        const std::lock_guard lock(m_logMutex);
        // Leaves an empty list behind, so a second call gives only the lines logged since the
        // first.
        return std::exchange(m_log.at(size_t(level)), {});
    }

    static void Fill(QxApi* api)
    {
        FillWithSuccess(*api);
        // The lambdas capture nothing, as they must convert to plain function pointers; that is
        // why they reach the object through a static. The lock lets lines arrive from other
        // threads while a test takes the log.
        api->QxPluginAddMurrelLog = [](const char*, const char* group, LogLevel level, const char* text) {
            if (s_current) {
                const std::lock_guard lock(s_current->m_logMutex);
                s_current->m_log.at(size_t(level)).push_back(std::string(group) + ": " + text);
            }
            return ApiError::Success;
        };
        api->QxPluginSetCallbacks = [](CallCallbackDelegate, FreeHandleDelegate, auto... handles) {
            // Keeps the handles after the two delegates, in argument order; registering again
            // replaces them.
            s_current->m_events = {handles...};
            return ApiError::Success;
        };
        api->QxPluginOnUpdate = [] { return Record("OnUpdate"); };
        api->QxPluginSync = [] { return Record("Sync"); };
        api->QxServerTerminateSession = [] { return Record("TerminateSession"); };
        api->QxServerSetServer = [](const char* server) { return Record(std::string("SetServer ") + server); };
        api->QxServerRequestAuthToken = [](const char*, const uint8_t* token, int32_t size, const SessionOptionsData*) {
            // The token is taken by its size, not up to a terminating zero: the three bytes abc
            // with size 3 are recorded as RequestAuthToken abc.
            return Record("RequestAuthToken " + std::string(token, token + size));
        };
        api->QxServerGenerateRpcId = [](int32_t* rpcId) {
            *rpcId = s_current->nextRpcId++;
            return ApiError::Success;
        };
        api->QxServerSend = [](int32_t timeoutMs, int32_t retryDelayMs, int32_t count, const int32_t* methods,
                               const uint8_t* bodies, const int32_t* sizes, int32_t rpcId, Handle handle, auto...) {
            // The bodies come as one run of bytes whose length is the sum of the sizes: with count
            // 2 and sizes 2 and 3, five bytes are copied. The batch is recorded even when result
            // is an error.
            s_current->batches.push_back({rpcId,
                                          timeoutMs,
                                          retryDelayMs,
                                          {methods, methods + count},
                                          {sizes, sizes + count},
                                          {bodies, bodies + std::accumulate(sizes, sizes + count, 0)},
                                          handle});
            return s_current->result;
        };
        api->QxServerProcessEvents = [](GameEventDelegate onEvent, ByteAllocatorDelegate allocate,
                                        FreeHandleDelegate free, int32_t*) {
            // Cleared before it runs, so each pump serves one call, and a pump may set nextPump
            // for the following call without losing it.
            if (const auto pump = std::exchange(s_current->nextPump, nullptr))
                pump(onEvent, allocate, free);
            return ApiError::Success;
        };
    }

    std::vector<std::string> calls;
    std::vector<Batch> batches;
    int32_t nextRpcId = 1;
    ApiError result = ApiError::Success; ///< Of the calls and the sends.
    std::function<void(GameEventDelegate, ByteAllocatorDelegate, FreeHandleDelegate)> nextPump;

private:
    static ApiError Record(std::string call)
    {
        s_current->calls.push_back(std::move(call));
        return s_current->result;
    }

    static void FillWithSuccess(QxApi& api)
    {
        // Deduces each slot's parameter types and stores a function that ignores its arguments and
        // reports success. Output parameters are left untouched, so callers see whatever they held
        // before.
        const auto fill = [](auto&... slots) {
            ([]<class... Args>(ApiError (*&slot)(Args...)) { slot = [](Args...) { return ApiError::Success; }; }(slots),
             ...);
        };
        fill(api.QxPluginAddMurrelMarker, api.QxPluginBeginTrace, api.QxPluginDeferLocationPermissionRequest,
             api.QxPluginEndTrace, api.QxPluginGetDeviceCountryCode, api.QxPluginGetDeviceLanguageCode,
             api.QxPluginGetDeviceTimezone, api.QxPluginGetState, api.QxPluginOnPause, api.QxPluginOnResume,
             api.QxPluginOnStart, api.QxPluginOnStop, api.QxPluginSetBackgroundMode, api.QxPluginSetProduct,
             api.QxPluginSetUserAgent, api.QxPluginStartMurrel, api.QxPluginStopMurrel, api.QxMapAddView,
             api.QxMapClearCache, api.QxMapGetCompassHeading, api.QxMapGetCurrentLocation, api.QxMapGetMaxViews,
             api.QxMapGetView, api.QxMapGetViewCount, api.QxMapRemoveView, api.QxMapSetView, api.QxServerSetDebugInfo,
             api.QxGameFindEntitiesInView);
    }

    static inline ScriptedPlugin* s_current = nullptr;

    std::vector<Handle> m_events;
    std::mutex m_logMutex;
    // One list for each level up to Verbose, indexed by the level's value.
    std::array<std::vector<std::string>, size_t(LogLevel::Verbose) + 1> m_log;
};

} // namespace Veltrix::Quarnix
