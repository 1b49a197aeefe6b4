#pragma once

#include "ar/sdk/IARNetworking.h"

// Stand-ins for the AR SDK's session and networking, for running AR scenes with no AR device: a session that runs
// from the start with one floor plane, frames whose hit tests always meet it, and a networking that is at once the host
// of a session with no other phones.

namespace Tavro::AR::EditorMocks {

/// A collection that the substitutes hand out and nobody changes: its count and its items, in order.
template <class T>
class EditorOrmekReadOnlyCollection {
public:
    explicit EditorOrmekReadOnlyCollection(std::vector<T> items = {})
        : m_items(std::make_shared<const std::vector<T>>(std::move(items)))
    {
    }

    size_t Count() const { return m_items->size(); }
    auto begin() const { return m_items->begin(); }
    auto end() const { return m_items->end(); }

private:
    std::shared_ptr<const std::vector<T>> m_items;
};

class EditorPeer final : public Veltrix::Ormek::IPeer {
public:
    explicit EditorPeer(Guid identifier)
        : m_identifier(identifier)
    {
    }
    Guid Identifier() const override { return m_identifier; }

private:
    Guid m_identifier;
};

class EditorARAnchorImpl final : public Veltrix::Ormek::IARAnchor {
public:
    EditorARAnchorImpl(Guid identifier, Matrix4 transform, Veltrix::Ormek::AnchorType type)
        : m_identifier(identifier)
        , m_transform(transform)
        , m_type(type)
    {
    }
    Guid Identifier() const override { return m_identifier; }
    Matrix4 Transform() const override { return m_transform; }
    Veltrix::Ormek::AnchorType Type() const override { return m_type; }
    float WorldScale() const { return 1; }

private:
    Guid m_identifier;
    Matrix4 m_transform;
    Veltrix::Ormek::AnchorType m_type;
};

/// Meets the plane at the origin.
class EditorARHitTestResult final : public Veltrix::Ormek::IARHitTestResult {
public:
    Veltrix::Ormek::ARHitTestResultType Type() const override
    {
        return Veltrix::Ormek::ARHitTestResultType::ExistingPlaneUsingExtent;
    }
    Veltrix::Ormek::AnchorPtr Anchor() const override { return nullptr; }
    double Distance() const override { return 0; }
    Matrix4 LocalTransform() const override { return Matrix4::Identity(); }
    Matrix4 WorldTransform() const override { return Matrix4::Identity(); }
    float WorldScale() const override { return 1; }
};

/// A snapshot of the session's anchors; every hit test gives one result.
class EditorARFrameImpl final : public Veltrix::Ormek::IARFrame {
public:
    explicit EditorARFrameImpl(Veltrix::Ormek::AnchorList anchors)
        : m_anchors(std::move(anchors))
    {
    }
    std::shared_ptr<Veltrix::Ormek::IARCamera> Camera() const override { return nullptr; }
    const Veltrix::Ormek::ARImageBuffer* CapturedImageBuffer() const override { return nullptr; }
    const Veltrix::Ormek::AnchorList& Anchors() const override { return m_anchors; }
    Veltrix::Ormek::HitTestResults HitTest(int, int, Vector2, Veltrix::Ormek::ARHitTestResultType) const override
    {
        return {std::make_shared<EditorARHitTestResult>()};
    }

private:
    Veltrix::Ormek::AnchorList m_anchors;
};

/// Running from its creation, with a plane anchor at the origin.
class EditorARSession final : public Veltrix::Ormek::IARSession {
public:
    EditorARSession();

    Veltrix::Ormek::AnchorPtr AddAnchor(const Matrix4& transform);
    void RemoveAnchor(const Veltrix::Ormek::AnchorPtr& anchor);

    void Run(const Veltrix::Ormek::IARWorldTrackingConfiguration& configuration,
             Veltrix::Ormek::ARSessionRunOptions options) override;
    void Pause() override { Paused(); }
    void Dispose() override {}
    /// A new frame at every read.
    std::shared_ptr<Veltrix::Ormek::IARFrame> CurrentFrame() const override
    {
        return std::make_shared<EditorARFrameImpl>(m_anchors);
    }
    Guid StageIdentifier() const override { return m_stageIdentifier; }
    Veltrix::Ormek::RuntimeEnvironment Environment() const override { return Veltrix::Ormek::RuntimeEnvironment::Mock; }
    Veltrix::Ormek::ARSessionState State() const override { return Veltrix::Ormek::ARSessionState::Running; }
    std::shared_ptr<Veltrix::Ormek::IARMesh> Mesh() const override { return nullptr; }
    /// Running from the start, so a listener hears at once that the session ran.
    void AddRan(Callback<void()> listener) override;
    const Veltrix::Ormek::IARWorldTrackingConfiguration& Configuration() const { return m_configuration; }

private:
    Guid m_stageIdentifier;
    Veltrix::Ormek::IARWorldTrackingConfiguration m_configuration;
    Veltrix::Ormek::AnchorList m_anchors;
};

/// Connected as the host of a session of its own; it sends nothing and receives nothing.
class EditorMultipeerNetworking final : public Veltrix::Ormek::IMultipeerNetworking {
public:
    explicit EditorMultipeerNetworking(Guid stageIdentifier);

    Guid StageIdentifier() const override { return m_stageIdentifier; }
    bool IsConnected() const override { return true; }
    Veltrix::Ormek::PeerPtr Self() const override { return m_self; }
    Veltrix::Ormek::PeerPtr Host() const override { return m_self; }
    /// No list of every phone is kept: a session of its own has none.
    const EditorOrmekReadOnlyCollection<Veltrix::Ormek::PeerPtr>* Peers() const { return nullptr; }
    Veltrix::Ormek::PeerList OtherPeers() const override { return {m_otherPeers.begin(), m_otherPeers.end()}; }
    const Veltrix::Ormek::ICoordinatedClock* CoordinatedClock() const override { return nullptr; }
    void Join(ByteView) override {}
    void Leave() override {}
    void SendDataToPeers(uint32_t, ByteView, const Veltrix::Ormek::PeerList&, Veltrix::Ormek::TransportType,
                         bool) override
    {
    }
    void SendDataToArm(uint32_t, ByteView) override {}
    void Dispose() override {}
    bool IsDisposed() const override { return false; }
    /// Connected from the start, so a listener learns at once that this phone is the host.
    void AddConnected(Callback<void(const Veltrix::Ormek::ConnectedArgs&)> listener) override;

private:
    Guid m_stageIdentifier;
    Veltrix::Ormek::PeerPtr m_self;
    EditorOrmekReadOnlyCollection<Veltrix::Ormek::PeerPtr> m_otherPeers;
};

/// An AR networking whose own phone is stable at once.
class EditorARNetworking final : public Veltrix::Ormek::IARNetworking {
public:
    explicit EditorARNetworking(Ref<Veltrix::Ormek::IARSession> session);

    Ref<Veltrix::Ormek::IMultipeerNetworking> Networking() const override { return m_networking.get(); }
    Ref<Veltrix::Ormek::IARSession> ARSession() const override { return m_session; }
    Veltrix::Ormek::PeerState LocalPeerState() const override { return Veltrix::Ormek::PeerState::Stable; }
    void SetTargetPoseLatency(int64_t) override {}
    void InitializeForMarkerScanning(std::span<const Vector3>) override {}
    void ScanForMarker(Veltrix::Ormek::MarkerScanOption, Callback<void(const Veltrix::Ormek::MarkerMetadata&)>,
                       Ref<Veltrix::Ormek::IMarkerScanner>, Ref<Veltrix::Ormek::IMarkerMetadataDeserializer>) override
    {
    }
    void Dispose() override {}

private:
    Ref<Veltrix::Ormek::IARSession> m_session;
    std::shared_ptr<EditorMultipeerNetworking> m_networking;
};

} // namespace Tavro::AR::EditorMocks
