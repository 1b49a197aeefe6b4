#pragma once

#include "ar/sdk/IARSession.h"
#include "ar/sdk/IMultipeerNetworking.h"
#include "engine/object/Callback.h"

#include <span>

// The AR SDK's networking of one AR session: the peers' poses and localisation, and marker scanning.

namespace Veltrix::Ormek {

struct MarkerMetadata;
class IMarkerScanner;
class IMarkerMetadataDeserializer;

/// Flags.
enum class MarkerScanOption : int32_t { None = 0, ScanToJoin = 1, ScanToSync = 2 };

constexpr MarkerScanOption operator|(MarkerScanOption a, MarkerScanOption b)
{
    return static_cast<MarkerScanOption>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasAny(MarkerScanOption set, MarkerScanOption flags)
{
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flags)) != 0;
}

class IARNetworking : public virtual Object {
public:
    virtual Ref<IMultipeerNetworking> Networking() const = 0;
    virtual Ref<IARSession> ARSession() const = 0;
    virtual PeerState LocalPeerState() const = 0;
    /// Seconds.
    virtual void SetTargetPoseLatency(int64_t latency) = 0;
    /// The host's marker points, in metres around the code's centre on the host's screen.
    virtual void InitializeForMarkerScanning(std::span<const Vector3> points) = 0;
    /// While not in a session a decoded code is taken as joining data; once connected, as syncing data.
    virtual void ScanForMarker(MarkerScanOption options, Callback<void(const MarkerMetadata&)> gotResult,
                               Ref<IMarkerScanner> scanner, Ref<IMarkerMetadataDeserializer> deserializer) = 0;
    virtual void Dispose() = 0;

    Event<const PeerPtr&, const Matrix4&> PeerPoseReceived;
    Event<const PeerPtr&, PeerState> PeerStateReceived;
    Event<Ref<IARNetworking>> Deinitialized;
};

} // namespace Veltrix::Ormek
