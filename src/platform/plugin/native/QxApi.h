/*
 * Describes the plugin's functions as a struct of plain function pointers, which `GetQxApi` fills
 * by position. The member order is therefore the binding: a member moved or inserted in the middle
 * makes the later names call the wrong functions. Every slot has to be filled, even one that no
 * wrapper calls, because LoadApiBindings rejects a table with a null slot.
 */
#pragma once

#include "platform/plugin/native/NativeRecords.h"

#include <cstddef>

namespace Veltrix::Quarnix {

using CallCallbackDelegate = void (*)(Handle handle, const void* buffer);
using FreeHandleDelegate = void (*)(Handle handle);
using GameEventDelegate = void (*)(GameEvent event, const void* eventParams);
using ByteAllocatorDelegate = void (*)(int32_t requestedSize, void** rawPointer, Handle* handle);

/// The native plugin's function table, in the order in which its `GetQxApi` fills it.
struct QxApi {
    // LoadApiBindings also uses this count, to size the spare room in which it detects a longer
    // table. It must change together with the members.
    static constexpr size_t SLOT_COUNT = 38;

    ApiError (*QxPluginAddMurrelLog)(const char* tag, const char* group, LogLevel lvl, const char* msg);
    ApiError (*QxPluginAddMurrelMarker)(const char* msg);
    ApiError (*QxPluginBeginTrace)(const char* label);
    ApiError (*QxPluginDeferLocationPermissionRequest)(int32_t on);
    ApiError (*QxPluginEndTrace)();
    // This and the next two entries give a pointer to text, which QueryText copies into a string;
    // it reads null as empty.
    ApiError (*QxPluginGetDeviceCountryCode)(const char** code);
    ApiError (*QxPluginGetDeviceLanguageCode)(const char** code);
    ApiError (*QxPluginGetDeviceTimezone)(const char** zone);
    ApiError (*QxPluginGetState)(PluginState* state);
    ApiError (*QxPluginOnPause)();
    ApiError (*QxPluginOnResume)();
    ApiError (*QxPluginOnStart)();
    ApiError (*QxPluginOnStop)();
    ApiError (*QxPluginOnUpdate)();
    ApiError (*QxPluginSetBackgroundMode)(int32_t on);
    // The two functions are shared by all five events, and the handle tells them which delegate to
    // run or free.
    ApiError (*QxPluginSetCallbacks)(CallCallbackDelegate callCallback, FreeHandleDelegate deleteCallback,
                                     Handle channelAuthEvent, Handle locationUpdateEvent, Handle downstreamActionEvent,
                                     Handle syncRequestedEvent, Handle clientSettingsUpdatedEvent);
    ApiError (*QxPluginSetProduct)(const char* productName, const char* productVersion);
    ApiError (*QxPluginSetUserAgent)(const char* userAgent);
    ApiError (*QxPluginStartMurrel)(uint16_t port);
    ApiError (*QxPluginStopMurrel)();
    ApiError (*QxPluginSync)();
    ApiError (*QxMapAddView)(int32_t* id, ViewPoint* view);
    ApiError (*QxMapClearCache)();
    ApiError (*QxMapGetCompassHeading)(CompassHeading* heading);
    ApiError (*QxMapGetCurrentLocation)(Location* location);
    ApiError (*QxMapGetMaxViews)(int32_t* count);
    ApiError (*QxMapGetView)(int32_t id, ViewPoint* view);
    ApiError (*QxMapGetViewCount)(int32_t* count);
    ApiError (*QxMapRemoveView)(int32_t id);
    ApiError (*QxMapSetView)(int32_t id, const ViewPoint* view);
    // GameEventDelegate has no handle or context argument, so onEvent must be a plain function
    // that finds its state by itself. The allocator gives the plugin a buffer together with the
    // handle by which it is later released.
    ApiError (*QxServerProcessEvents)(GameEventDelegate onEvent, ByteAllocatorDelegate allocate,
                                      FreeHandleDelegate deallocate, int32_t* updatesLeft);
    ApiError (*QxServerRequestAuthToken)(const char* authId, const uint8_t* token, int32_t tokenSize,
                                         const SessionOptionsData* options);
    ApiError (*QxServerGenerateRpcId)(int32_t* rpcId);
    // `bodies` is a single byte pointer, not an array of pointers, and the sizes come in an array
    // of their own. The callback's handle travels with the two functions that run it and free it.
    ApiError (*QxServerSend)(int32_t timeoutMs, int32_t retryDelayMs, int32_t count, const int32_t* methods,
                             const uint8_t* bodies, const int32_t* sizes, int32_t rpcId, Handle callbackHandle,
                             CallCallbackDelegate callCallback, FreeHandleDelegate deleteCallback);
    ApiError (*QxServerSetDebugInfo)(const uint8_t* debugInfo, int32_t debugSize);
    ApiError (*QxServerSetServer)(const char* hostPort);
    ApiError (*QxServerTerminateSession)();
    ApiError (*QxGameFindEntitiesInView)(int32_t viewId);
};

// With 8-byte pointers this is 38 * 8 = 304 bytes. It catches a member added or removed without a
// change of SLOT_COUNT, but not two members that changed places.
static_assert(sizeof(QxApi) == QxApi::SLOT_COUNT * sizeof(void*));

using GetQxApiFunction = void (*)(QxApi* table);

} // namespace Veltrix::Quarnix
