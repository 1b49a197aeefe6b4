#pragma once

#include "ar/net/marker/IMarkerScanner.h"
#include "ar/net/marker/MarkerMetadata.h"
#include "ar/sdk/IARNetworking.h"
#include "sandbox/device/ar/RoomWire.h"
#include "sandbox/device/ar/SimulatedRoom.h"

#include <optional>

namespace Sandbox {

class RoomConnection;

/// A phone of the simulated shared room.
class SimulatedPeer final : public Veltrix::Ormek::IPeer {
public:
    explicit SimulatedPeer(Guid identifier)
        : m_identifier(identifier)
    {
    }
    Guid Identifier() const override { return m_identifier; }

private:
    Guid m_identifier;
};

/// The phone's multipeer networking in the simulated shared room: it reaches the room's relay on loopback, at the
/// host of its configuration's endpoint and the port of the host setting PORT_SETTING, as it is made (and again
/// when it joins, if the relay could not be reached then). What arrives
/// is read on a thread of the connection's own and raised on the main thread, at the input step of the next frame.
/// The coordinated clock is the relay's, as this phone last learned it. Screens that other phones of the session
/// hold up are put into the room, where this phone's camera sees them, whether it is in their session or not.
class SimulatedMultipeerNetworking final : public Veltrix::Ormek::IMultipeerNetworking,
                                           public Veltrix::Ormek::ICoordinatedClock {
public:
    static constexpr const char* PORT_SETTING = "ar.roomPort";

    SimulatedMultipeerNetworking(std::shared_ptr<SimulatedRoom> room, Veltrix::Ormek::ServerConfiguration configuration,
                                 Guid stageIdentifier);
    ~SimulatedMultipeerNetworking() override;

    Guid StageIdentifier() const override { return m_stageIdentifier; }
    bool IsConnected() const override { return m_self != nullptr; }
    Veltrix::Ormek::PeerPtr Self() const override { return m_self; }
    Veltrix::Ormek::PeerPtr Host() const override { return m_host; }
    Veltrix::Ormek::PeerList OtherPeers() const override { return m_others; }
    const Veltrix::Ormek::ICoordinatedClock* CoordinatedClock() const override { return m_self ? this : nullptr; }
    int64_t CurrentCorrectedTime() const override;

    /// Joins the session named by the metadata's text; the relay makes the first phone to join its host.
    void Join(ByteView metadata) override;
    void Leave() override;
    void SendDataToPeers(uint32_t tag, ByteView data, const Veltrix::Ormek::PeerList& peers,
                         Veltrix::Ormek::TransportType transport, bool sendToSelf) override;
    void SendDataToArm(uint32_t tag, ByteView data) override;
    void Dispose() override;
    bool IsDisposed() const override { return m_isDisposed; }

    /// To the session's other phones: a pose, a state, marker points or a screen. Nothing while not connected.
    void SendToSession(const RoomWire::Frame& frame);
    /// Shows the picture on this phone's screen to the other phones of the room; it replaces the one shown before.
    void HoldUpScreen(const RoomWire::ScreenPicture& screen);
    /// Poses, states and marker points of the other phones, on the main thread.
    Event<const RoomWire::Frame&> SessionFrameReceived;

private:
    void ThrowIfDisposed() const;
    /// The reason when the relay cannot be reached.
    std::optional<std::string> Open();
    void OnInput();
    void Deliver(RoomWire::Frame frame);
    void ShowScreen(const Guid& owner, const RoomWire::Frame& frame);
    void Forget();

    std::shared_ptr<SimulatedRoom> m_room;
    Veltrix::Ormek::ServerConfiguration m_configuration;
    Guid m_stageIdentifier;
    std::unique_ptr<RoomConnection> m_connection;
    Guid m_peerIdentifier;
    bool m_isJoining = false;
    Veltrix::Ormek::PeerPtr m_self;
    Veltrix::Ormek::PeerPtr m_host;
    Veltrix::Ormek::PeerList m_others;
    int64_t m_clockOffset = 0;
    bool m_isDisposed = false;
};

/// The phone's AR networking in the simulated shared room. While connected it sends its camera's pose to the other
/// phones, at most once per target pose latency, and tells them its localisation state. The host is stable once it
/// hosts; a joining phone waits for localisation data, localises while it scans the host's marker to sync, and is
/// stabilising, then stable, once a decoded marker, the host's marker points and its camera have aligned it with
/// the host's world. Received poses are given in this phone's world.
class SimulatedARNetworking final : public Veltrix::Ormek::IARNetworking {
public:
    /// Frames of the session's camera between stabilising and stable.
    static constexpr int FRAMES_TO_STABLE = 15;

    SimulatedARNetworking(Ref<Veltrix::Ormek::IARSession> session,
                          std::shared_ptr<SimulatedMultipeerNetworking> networking);
    ~SimulatedARNetworking() override;

    Ref<Veltrix::Ormek::IMultipeerNetworking> Networking() const override { return m_networking.get(); }
    Ref<Veltrix::Ormek::IARSession> ARSession() const override { return m_session; }
    Veltrix::Ormek::PeerState LocalPeerState() const override { return m_state; }
    void SetTargetPoseLatency(int64_t latency) override { m_poseLatency = latency; }
    int64_t TargetPoseLatency() const { return m_poseLatency; }
    void InitializeForMarkerScanning(std::span<const Vector3> points) override;
    void ScanForMarker(Veltrix::Ormek::MarkerScanOption options,
                       Callback<void(const Veltrix::Ormek::MarkerMetadata&)> gotResult,
                       Ref<Veltrix::Ormek::IMarkerScanner> scanner,
                       Ref<Veltrix::Ormek::IMarkerMetadataDeserializer> deserializer) override;
    void Dispose() override;

    /// This phone's world from the host's, once synced.
    const Matrix4& Alignment() const { return m_alignment; }

private:
    void OnFrame(const std::shared_ptr<Veltrix::Ormek::IARFrame>& frame);
    void OnConnected(const Veltrix::Ormek::ConnectedArgs& args);
    void OnSessionFrame(const RoomWire::Frame& frame);
    void OnScanned(const Veltrix::Ormek::ParserResult& result);
    void JoinFrom(const Veltrix::Ormek::ParserResult& result);
    void SyncFrom(const Veltrix::Ormek::ParserResult& result);
    void SetState(Veltrix::Ormek::PeerState state);
    void StopScan();

    Ref<Veltrix::Ormek::IARSession> m_session;
    std::shared_ptr<SimulatedMultipeerNetworking> m_networking;
    Veltrix::Ormek::PeerState m_state = Veltrix::Ormek::PeerState::Initializing;
    int64_t m_poseLatency = 250; ///< Milliseconds.
    double m_lastPoseAt = -1;
    RoomWire::Frame m_pose{.kind = RoomWire::Kind::Pose}; ///< The last pose sent; the next takes its room.
    std::vector<Vector3> m_markerPoints;                  ///< The host's, here or from the host.
    Matrix4 m_hostPose;                                   ///< Where the host's phone was when its marker points came.
    bool m_hasHostPose = false;
    Matrix4 m_alignment;
    int m_framesStabilising = -1;

    // The marker scan under way.
    Ref<Veltrix::Ormek::IMarkerScanner> m_scanner;
    Veltrix::Ormek::MarkerScanOption m_scanOptions = Veltrix::Ormek::MarkerScanOption::None;
    Callback<void(const Veltrix::Ormek::MarkerMetadata&)> m_gotResult;
    Ref<Veltrix::Ormek::IMarkerMetadataDeserializer> m_deserializer;
    bool m_isSyncing = false;
    bool m_isDisposed = false;
};

} // namespace Sandbox
