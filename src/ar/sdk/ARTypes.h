/*
 * Fixes the numeric values of the AR SDK's enumerations and its message size limits, with small
 * constexpr helpers beside them. Some enumerations are bit sets and others plain numbers, and the
 * helpers follow that: hit-test types are combined and tested by bits, transports are compared by
 * value.
 */
#pragma once

#include "engine/base/Namespaces.h"

#include <cstdint>

// The AR SDK's enumerations and limits that the game relies on.

namespace Veltrix::Ormek {

enum class AnchorType : int32_t { Base = 0, Plane = 1, Image = 2, Peer = 4, Shared = 5 };

/// Flags; the SDK returns hits in its own order.
enum class ARHitTestResultType : int32_t {
    None = 0,
    FeaturePoint = 1,
    EstimatedArbitraryPlane = 2,
    EstimatedHorizontalPlane = 4,
    EstimatedVerticalPlane = 8,
    ExistingPlane = 16,
    ExistingPlaneUsingExtent = 32,
    ExistingPlaneUsingGeometry = 64,
    // Has all bits set, so HasAny finds a match in it for any flag but None.
    All = -1,
};

constexpr ARHitTestResultType operator|(ARHitTestResultType a, ARHitTestResultType b)
{
    // FeaturePoint with ExistingPlaneUsingExtent gives 1 | 32 = 33.
    return static_cast<ARHitTestResultType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasAny(ARHitTestResultType set, ARHitTestResultType flags)
{
    // One shared bit is enough: a set of 33 matches a query for 32 | 64. With None on either side
    // the result is false.
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flags)) != 0;
}

enum class WorldAlignment : int32_t { Gravity = 0, GravityAndHeading = 1, Camera = 2 };

/// Flags.
enum class PlaneDetection : int32_t { None = 0, Horizontal = 1, Vertical = 2 };

// The values equal the PlaneDetection bits of the same names.
enum class PlaneAlignment : int32_t { Horizontal = 1, Vertical = 2 };

/// Flags. `None` keeps tracking and anchors across a second run.
enum class ARSessionRunOptions : int32_t {
    None = 0,
    ResetTracking = 1,
    RemoveExistingAnchors = 2,
    RemoveExistingMesh = 4
};

enum class ARSessionState : int32_t { None = 0, Running = 1, Paused = 2 };

enum class RuntimeEnvironment : int32_t { Default = 0, LiveDevice = 1, Remote = 2, Mock = 3 };

/// The guarantees of each kind belong to the transport.
enum class TransportType : int32_t {
    UnreliableUnordered = 1,
    UnreliableOrdered = 2,
    ReliableUnordered = 3,
    ReliableOrdered = 4,
};

constexpr bool IsReliable(TransportType type)
{
    // Compared by value because these are not flags: ReliableUnordered is 3, which read as bits
    // would be both unreliable kinds.
    return type == TransportType::ReliableUnordered || type == TransportType::ReliableOrdered;
}

/// A phone's localisation in the shared session.
enum class PeerState : int32_t {
    Unknown = 0,
    Initializing = 1,
    WaitingForLocalizationData = 2,
    Localizing = 3,
    Stabilizing = 4,
    Stable = 5,
    // Limited and Failed lie above Stable, so a test for "at least Stable" would let them through.
    Limited = 6,
    Failed = 7,
};

enum class ARHardwareCapability : int32_t {
    NotCapable = 0,
    CheckFailedWithError = 1,
    CheckFailedWithTimeout = 2,
    Capable = 4,
};

enum class ARSoftwareSupport : int32_t { NotSupported = 0, SupportedNeedsUpdate = 1, Supported = 2 };

enum class InstallBehavior : int32_t { Optional = 0, Required = 1 };

enum class InstallMessageType : int32_t { Feature = 0, Application = 1, UserAlreadyInformed = 2 };

enum class TextureType : int32_t { Platform = 0, YCbCr = 1, BGRA = 2 };

enum class ResolutionMode : int32_t { Default = 0, Custom = 1, FromHardware = 2, Screen = 3, Fixed = 4 };

struct CameraFeedResolution {
    int Width = 0;
    int Height = 0;
    ResolutionMode Mode = ResolutionMode::Default;
};

/// Bytes per message that a transport carries.
struct NetworkMessageSizeLimits {
    static constexpr int64_t MaxUnreliableMessageSize = 8000;
    // This is 10 MiB, 10 * 1024 * 1024, while the unreliable limit is a round 8000.
    static constexpr int64_t MaxReliableMessageSize = 10'485'760;
    static constexpr int64_t MaxPersistentKeyValueKeySize = 4096;
    static constexpr int64_t MaxPersistentKeyValueValueSize = 104'857'600;
};

} // namespace Veltrix::Ormek
