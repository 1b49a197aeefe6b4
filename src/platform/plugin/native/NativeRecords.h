/*
 * Mirrors the plugin's enums and records field by field, so that both sides read the same bytes.
 * Enum values, field order and field widths are therefore part of the contract and cannot be
 * changed on this side alone. The Marshallable records hold raw pointers paired with a count or
 * size, and point to memory that a receiver must copy if it needs it after the callback returns.
 */
#pragma once

#include "platform/plugin/Quarnix.h"

#include <cstdint>

// What crosses the native boundary. The layouts are fixed by the plugin.

namespace Veltrix::Quarnix {

// The values follow from the order, from Success = 0 to InvalidParameters = 5. A new value
// inserted in the middle would change the meaning of those after it.
enum class ApiError : int32_t {
    Success,
    PluginNotReady,
    NotSupported,
    NotImplementedYet,
    InternalError,
    InvalidParameters
};
enum class PluginState : int32_t { Undefined, Init, Start, Stop, Pause, Resume, Active, Idle };
enum class LogLevel : int32_t { Off, Fatal, Error, Warning, Info, Verbose };
enum class ProviderStatus : uint32_t { Undefined, Stopped, Initialized, Running, Failed, PermissionDenied };
enum class LocationType : uint32_t { Undefined, Measured, Computed, Interpolated };

enum class NativeChannelAuthEvent : uint32_t {
    Undefined,
    AuthTokenRequestFailed,
    AuthTokenRequested,
    GotAuthToken,
    DeviceIncompatible,
    UserNotFound,
    AccessDenied,
    AccessSuspended,
    SessionTerminated,
    SessionFailed,
};

/// The outcome of a whole batch.
enum class RpcStatus : int32_t {
    Undefined = 0,
    Success = 1,
    // The value 2 is left out, and counting goes on from 3, so ActionError is 4 and
    // AccessSuspended is 16.
    BadResponse = 3,
    ActionError,
    DispatchError,
    ServerError,
    AssignmentError,
    ProtocolError,
    AuthenticationError,
    CancelledRequest,
    UnknownError,
    NoRetriesError,
    UnauthorizedError,
    ParsingError,
    AccessDenied,
    AccessSuspended,
};

// Numbered by position from 0: GAME_ENTITY_TRANSLATE is 8 and GAME_ENTITY_IN_VIEW is 14.
enum class GameEvent : int32_t {
    GAME_EVENT_UNKNOWN,
    SCENE_BEGIN,
    SCENE_END,
    CELL_CREATE,
    CELL_DELETE,
    CELL_BEGIN,
    CELL_END,
    CELL_CONTEXT,
    GAME_ENTITY_TRANSLATE,
    GAME_ENTITY_DISPOSE,
    GAME_ENTITY_VISIBLE,
    GAME_ENTITY_UPDATE,
    GAME_ENTITY_HIDDEN,
    GAME_ENTITY_DELETE,
    GAME_ENTITY_IN_VIEW,
};

/// Keeps something of the client alive while the native side holds it. Zero is no handle.
using Handle = uintptr_t;

struct Location {
    double LatitudeDeg = 0;
    double LongitudeDeg = 0;
    double AltitudeM = 0;
    double AccuracyM = 0;
    double TimestampS = 0;
    // The type is qualified because the member bears the same name, which would otherwise change
    // its meaning within the struct.
    Quarnix::ProviderStatus ProviderStatus{};
    Quarnix::LocationType LocationType{};
};

struct CompassHeading {
    double HeadingDeg = 0;
    double TimestampS = 0;
};

// Longitude comes first here, while Location starts with latitude. All fields are doubles, so
// initialising by position in the wrong order would go unnoticed.
struct ViewPoint {
    double longitudeDeg = 0;
    double latitudeDeg = 0;
    double mapAreaRadiusM = 0;
    double gameAreaRadiusM = 0;
};

struct SessionOptionsData {
    int32_t preventAccountCreation = 0;
};

struct MarshallableChannelAuthEventParams {
    NativeChannelAuthEvent status_;
};

struct MarshallableDownstreamAction {
    int32_t method;
    uint64_t id;
    const uint8_t* payload;
    int32_t payloadSize;
};

struct MarshallableDownstreamActionEventParams {
    const MarshallableDownstreamAction* actions;
    int32_t actionCount;
};

struct MarshallableClientSettingsUpdatedEventParams {
    const uint8_t* payload;
    int32_t payloadSize;
};

struct MarshallableByteArray {
    const uint8_t* array;
    int32_t size;
};

struct MarshallableRpcResponseEventParams {
    int32_t rpcId;
    RpcStatus status;
    const MarshallableByteArray* payloads;
    int32_t payloadCount;
};

struct GameEntityTranslateParams {
    const char* guid;
    uint64_t serverTimestamp;
    Handle entityData;
};

/// The record of every other entity event.
struct GameEntityParams {
    const char* guid;
};

// Location is five doubles and two 4-byte enums: 40 + 8 = 48.
static_assert(sizeof(Location) == 48 && sizeof(CompassHeading) == 16 && sizeof(ViewPoint) == 32);
// These sizes hold only with 8-byte pointers. The action is 4 bytes of method, 4 of padding, 8 of
// id, 8 of pointer, 4 of size and 4 of padding, which makes 32.
static_assert(sizeof(MarshallableDownstreamAction) == 32 && sizeof(MarshallableDownstreamActionEventParams) == 16);
static_assert(sizeof(MarshallableClientSettingsUpdatedEventParams) == 16 && sizeof(MarshallableByteArray) == 16);
static_assert(sizeof(MarshallableRpcResponseEventParams) == 24 && sizeof(GameEntityTranslateParams) == 24);

} // namespace Veltrix::Quarnix
