#pragma once

#include "ar/sdk/IARCameraFeed.h"
#include "ar/sdk/IARSession.h"
#include "sandbox/device/ar/SimulatedRoom.h"

namespace Engine {
class Camera;
class Texture;
} // namespace Engine

namespace Sandbox {

/// An anchor of the simulated room; a plane anchor when it stands for one of the room's surfaces.
class SimulatedPlaneAnchor final : public Veltrix::Ormek::IARPlaneAnchor {
public:
    SimulatedPlaneAnchor(Guid identifier, const RoomSurface& surface, float found);

    Guid Identifier() const override { return m_identifier; }
    Matrix4 Transform() const override { return m_transform; }
    Veltrix::Ormek::AnchorType Type() const override { return Veltrix::Ormek::AnchorType::Plane; }
    Veltrix::Ormek::PlaneAlignment Alignment() const override { return Veltrix::Ormek::PlaneAlignment::Horizontal; }
    Vector3 Center() const override { return {}; }
    Vector3 Extent() const override { return m_extent; }
    /// Tracking sees more of the surface; `found` runs from 0 to 1.
    void Grow(const RoomSurface& surface, float found);

private:
    Guid m_identifier;
    Matrix4 m_transform;
    Vector3 m_extent;
};

/// A phone's AR session in the simulated room. While it runs it finds the room's surfaces over its first frames, one
/// anchor each, which grow to their full size; its frames answer hit tests against them and carry the camera's
/// luminance picture. Its events come on the main thread, at the input step of each frame.
class SimulatedARSession final : public Veltrix::Ormek::IARSession {
public:
    /// Frames of the engine per camera frame: 30 a second.
    static constexpr int FRAME_INTERVAL = 2;
    static constexpr int IMAGE_WIDTH = 135;
    static constexpr int IMAGE_HEIGHT = 240;

    SimulatedARSession(std::shared_ptr<SimulatedRoom> room, Guid stageIdentifier);
    ~SimulatedARSession() override;

    void Run(const Veltrix::Ormek::IARWorldTrackingConfiguration& configuration,
             Veltrix::Ormek::ARSessionRunOptions options) override;
    void Pause() override;
    void Dispose() override;
    std::shared_ptr<Veltrix::Ormek::IARFrame> CurrentFrame() const override { return m_frame; }
    Guid StageIdentifier() const override { return m_stageIdentifier; }
    Veltrix::Ormek::RuntimeEnvironment Environment() const override;
    Veltrix::Ormek::ARSessionState State() const override { return m_state; }
    std::shared_ptr<Veltrix::Ormek::IARMesh> Mesh() const override { return nullptr; }

    /// How many runs the session has had, and with what.
    int RunCount() const { return m_runCount; }
    const Veltrix::Ormek::IARWorldTrackingConfiguration& LastConfiguration() const { return m_configuration; }
    const SimulatedRoom& Room() const { return *m_room; }
    /// The last colour picture, rows from the lower left.
    const std::vector<Color32>& Picture() const { return m_picture; }

private:
    void OnFrame();
    /// Moves the scene's camera as the phone has moved since the session first ran, as the phone's tracking does.
    void FollowThePhone();
    void TrackSurfaces();
    void Capture();

    std::shared_ptr<SimulatedRoom> m_room;
    Guid m_stageIdentifier;
    Veltrix::Ormek::ARSessionState m_state = Veltrix::Ormek::ARSessionState::None;
    Veltrix::Ormek::IARWorldTrackingConfiguration m_configuration;
    std::vector<std::shared_ptr<SimulatedPlaneAnchor>> m_anchors; ///< By surface; null until found.
    std::shared_ptr<Veltrix::Ormek::IARFrame> m_frame;
    std::vector<Color32> m_picture;
    std::shared_ptr<Bytes> m_luminance;     ///< The last frame's picture for the trackers, rows from the top.
    std::optional<RoomView> m_renderedView; ///< What the last picture shows.
    int m_framesRunning = 0;
    int m_runCount = 0;
    /// The scene's camera when the session first ran, and the phone's pose then and at the last frame.
    Ref<Engine::Camera> m_trackedCamera;
    Vector3 m_cameraStartPosition;
    Quaternion m_cameraStartRotation;
    Matrix4 m_phoneStartPose;
    Matrix4 m_phoneFollowedPose;
    bool m_isDisposed = false;
};

/// The camera picture of a simulated session, as one colour texture.
class SimulatedCameraFeed final : public Veltrix::Ormek::IARCameraFeed {
public:
    SimulatedCameraFeed(Ref<SimulatedARSession> session, Veltrix::Ormek::CameraFeedResolution resolution,
                        Veltrix::Ormek::TextureType type);
    ~SimulatedCameraFeed() override;

    Veltrix::Ormek::TextureType Type() const override { return m_type; }
    Veltrix::Ormek::CameraFeedResolution Resolution() const override { return m_resolution; }
    float FrameRate() const override { return 60.f / SimulatedARSession::FRAME_INTERVAL; }
    Ref<Texture> VideoTextureBGRA() const override;
    Ref<Texture> VideoTextureY() const override { return nullptr; }
    Ref<Texture> VideoTextureCbCr() const override { return nullptr; }
    Matrix4 DisplayTransform() const override { return Matrix4::Identity(); }
    Matrix4 ProjectionTransform() const override;
    void WaitForVideoFence() override {}
    void SetupCameraProjectionMatrixUpdates(float nearClip, float farClip) override;

private:
    void OnFrame(const std::shared_ptr<Veltrix::Ormek::IARFrame>& frame);

    Ref<SimulatedARSession> m_session;
    Veltrix::Ormek::CameraFeedResolution m_resolution;
    Veltrix::Ormek::TextureType m_type;
    std::unique_ptr<Texture> m_texture;
    float m_near = NEAR_CLIP_PLANE;
    float m_far = FAR_CLIP_PLANE;
};

} // namespace Sandbox
