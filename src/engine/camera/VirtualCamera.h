#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {

class Camera;
class CameraBlender;

/// Where a virtual camera would put the scene camera.
struct CameraPose {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60;
};

/// Keeps its virtual camera at an offset from the follow target, turned with the target's heading.
struct CameraFollowBody {
    Vector3 followOffset;
};

/// A camera position that the scene camera can take: it follows one target and looks at another. The blender
/// shows the enabled one that was enabled last.
class VirtualCamera final : public Component {
public:
    static void Describe(TypeBuilder<VirtualCamera>& type);

    void SetFollow(Ref<Transform> target) { m_follow = std::move(target); }
    void SetLookAt(Ref<Transform> target) { m_lookAt = std::move(target); }
    const Ref<Transform>& Follow() const { return m_follow; }
    const Ref<Transform>& LookAt() const { return m_lookAt; }
    CameraFollowBody& FollowBody() { return m_body; }
    const std::string& Name() const { return ObjectName(); }
    /// Never narrower than the minimum.
    float FieldOfView() const { return std::max(m_fieldOfView, m_minimumFieldOfView); }
    void SetMinimumFieldOfView(float degrees) { m_minimumFieldOfView = degrees; }

    /// Moves to its targets for this frame, and turns to look at the look-at target.
    void UpdateCameraState(Vector3 worldUp, float deltaTime);
    CameraPose Pose() const;
    /// Grows with every enabling, so that the blender can make the newest live.
    uint64_t EnabledSerial() const { return m_enabledSerial; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Transform> m_follow;
    Ref<Transform> m_lookAt;
    CameraFollowBody m_body;
    float m_fieldOfView = 60;
    float m_minimumFieldOfView = 1;
    uint64_t m_enabledSerial = 0;
};

/// How long the blender takes from one virtual camera to another, by their names.
struct CameraBlend {
    static void Describe(TypeBuilder<CameraBlend>& type);

    std::string from;
    std::string to;
    float seconds = 0;
};

/// Renders through its scene camera from the live virtual camera, and eases from one to the next by its table.
/// It moves the camera after every late update.
class CameraBlender final : public Component {
public:
    static void Describe(TypeBuilder<CameraBlender>& type);

    bool IsLive(const VirtualCamera& camera) const { return m_live.Get() == &camera; }
    const Ref<VirtualCamera>& LiveCamera() const { return m_live; }
    /// 0, a cut, when the table has no such pair.
    float BlendTime(std::string_view from, std::string_view to) const;
    bool IsBlending() const { return m_blendDuration > 0 && m_blendElapsed < m_blendDuration; }
    /// The world moved under the cameras by `delta`: a blend under way goes on from where its start pose now lies.
    void ShiftBlendStart(Vector3 delta) { m_blendFrom.position += delta; }

private:
    void OnAwake() override;
    void OnEnable() override;
    void Blend();
    VirtualCamera* ChooseLive() const;

    std::vector<CameraBlend> m_blends;
    Ref<Camera> m_camera;
    /// Its own camera and those of the views below it, which take the same field of view.
    std::vector<Ref<Camera>> m_cameras;
    Ref<VirtualCamera> m_live;
    CameraPose m_blendFrom;
    float m_blendElapsed = 0;
    float m_blendDuration = 0;
    bool m_hasPose = false;
};

/// A point that runs along an authored path of its parent's space; its position on the path is 0 at the first
/// point and 1 at the last, spread by length.
class CameraPathCart final : public Component {
public:
    static void Describe(TypeBuilder<CameraPathCart>& type);

    float PathPosition() const { return m_position; }
    void SetPathPosition(float position);

private:
    void OnAwake() override { SetPathPosition(m_position); }

    std::vector<Vector3> m_path;
    float m_position = 0;
};

} // namespace Engine
