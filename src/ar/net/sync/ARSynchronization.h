/*
 * Declares the host and joining sides of AR marker synchronisation, the manager that drives them
 * and the signals that announce their results. The two sides hold no reference to each other or to
 * the manager; each raises an event with the metadata, and the manager turns it into a signal. The
 * container initializes the manager, while the manager calls Initialize() on the mapper or the
 * scanner when that role starts, so the unused one stays idle.
 */
#pragma once

#include "ar/api/ARSignals.h"
#include "ar/net/marker/MarkerMetadata.h"
#include "di/Lifecycle.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "signals/ISignalListener.h"

#include <memory>
#include <optional>

namespace Veltrix::Ormek {
// Forward declarations are enough here, because a vector of shared_ptr can be named while the
// pointed-to type is incomplete.
class IARSession;
class IARFrame;
class IARAnchor;
using AnchorList = std::vector<std::shared_ptr<IARAnchor>>;
} // namespace Veltrix::Ormek

namespace Tavro {

namespace QRScanning {
class ThrottledARFrameMarkerScanner;
}

class IARNetworkingManager;
class IARSessionManager;
class SignalBus;
struct ARPeerStateDidUpdateSignal;

// Fired on the host after the manager has stored the metadata; the barcode controller makes its
// code from it.
struct ARDidGenerateMarkerMetadataSignal {
    Veltrix::Ormek::MarkerMetadata Metadata;
};

// The joining phone's counterpart, fired for metadata read by the scan.
struct ARDidReceiveMarkerMetadataSignal {
    Veltrix::Ormek::MarkerMetadata Metadata;
};

// The manager moves from None to one of the other two and never back.
enum class ARSynchronizationState { None = 0, Hosting = 1, Scanning = 2 };

using MarkerMetadataHandler = Callback<void(const Veltrix::Ormek::MarkerMetadata&)>;

/// The host's side: makes the marker once a surface is found.
class IARSynchronizationMapper : public virtual Object {
public:
    Event<const Veltrix::Ormek::MarkerMetadata&> OnARMarkerMetadataGenerated;
};

/// A joining phone's side: starts the scan once a surface is found.
class IARSynchronizationScanner : public virtual Object {
public:
    Event<const Veltrix::Ormek::MarkerMetadata&> OnARMarkerMetadataReceived;
};

// Waits for a plane, then raises the marker event a single time.
class ARSynchronizationMapper final : public IARSynchronizationMapper,
                                      public ISignalListener<ARMultipeerNetworkingDidConnectSignal> {
public:
    static void Describe(TypeBuilder<ARSynchronizationMapper>& type);

    void Initialize();
    void Dispose();
    void OnSignalFired(const ARMultipeerNetworkingDidConnectSignal&) override;

private:
    void OnAnchorsAdded(const Veltrix::Ormek::AnchorList& anchors);
    void CheckAnchors(const Veltrix::Ormek::AnchorList& anchors);
    void SetupMarker();

    Ref<IARSessionManager> m_sessionManager;
    Ref<IARNetworkingManager> m_networkingManager;
    // Null until Initialize() finds a session, which makes an earlier Dispose() do nothing.
    Ref<Veltrix::Ormek::IARSession> m_session;
    // Set by the first plane and never cleared; the anchor subscription is dropped at the same
    // time.
    bool m_hasFoundPlane = false;
    bool m_isMarkerSetup = false;
};

// Scans only after a plane is found, and stops when this phone's own peer state settles.
class ARSynchronizationScanner final : public IARSynchronizationScanner,
                                       public ISignalListener<ARPeerStateDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<ARSynchronizationScanner>& type);
    ~ARSynchronizationScanner() override;

    void Initialize();
    void Dispose();
    void OnSignalFired(const ARPeerStateDidUpdateSignal& signal) override;

private:
    void OnAnchorsAdded(const Veltrix::Ormek::AnchorList& anchors);
    void TryScan(const Veltrix::Ormek::AnchorList& anchors);
    void OnMetadata(const Veltrix::Ormek::MarkerMetadata& metadata);

    Ref<IARSessionManager> m_sessionManager;
    Ref<IARNetworkingManager> m_networkingManager;
    Ref<SignalBus> m_signalBus;
    Ref<Veltrix::Ormek::IARSession> m_session;
    // Also the mark that a scan has begun: TryScan() returns while it is set, and Dispose() clears
    // it.
    std::shared_ptr<QRScanning::ThrottledARFrameMarkerScanner> m_markerScanner;
};

/// What the set-up screens call: host a marker, or scan one to join and align.
class IARSynchronizationManager : public virtual Object {
public:
    virtual ARSynchronizationState State() const = 0;
    // Empty until a marker is made or read. The method hides the type of the same name inside the
    // class, so the type is written with its namespace.
    virtual const std::optional<Veltrix::Ormek::MarkerMetadata>& MarkerMetadata() const = 0;
    virtual void StartHosting() = 0;
    virtual void StartScanning() = 0;
    /// Synchronisation ends for the rest of the scene.
    virtual void Stop() = 0;
};

class ARSynchronizationManager final : public IARSynchronizationManager,
                                       public Di::IInitializable,
                                       public Di::IDisposable,
                                       public ISignalListener<ARMultipeerNetworkingDidConnectSignal> {
public:
    static void Describe(TypeBuilder<ARSynchronizationManager>& type);

    /// Subscribes to the mapper's and the scanner's results; the container calls it.
    void Initialize() override;
    /// Disposes the mapper and the scanner and leaves their events.
    void Dispose() override;
    ARSynchronizationState State() const override { return m_state; }
    const std::optional<Veltrix::Ormek::MarkerMetadata>& MarkerMetadata() const override { return m_markerMetadata; }
    void StartHosting() override;
    void StartScanning() override;
    void Stop() override;
    void OnSignalFired(const ARMultipeerNetworkingDidConnectSignal&) override;

private:
    void OnGenerated(const Veltrix::Ormek::MarkerMetadata& metadata);
    void OnReceived(const Veltrix::Ormek::MarkerMetadata& metadata);
    void SetLatency(int64_t latency);

    ARSynchronizationState m_state = ARSynchronizationState::None;
    // Holds the latest metadata from either side; Stop() does not clear it.
    std::optional<Veltrix::Ormek::MarkerMetadata> m_markerMetadata;
    Ref<IARNetworkingManager> m_networkingManager;
    Ref<ARSynchronizationMapper> m_mapper;
    Ref<ARSynchronizationScanner> m_scanner;
    Ref<SignalBus> m_signalBus;
};

} // namespace Tavro
