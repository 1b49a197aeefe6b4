/*
 * Places the scene camera each frame from whichever virtual camera was enabled last. Virtual
 * cameras enter a process-wide registry while enabled; CameraBlender picks the one with the
 * highest serial in the late tick, has it move to its targets, and copies its pose, eased from the
 * previous one if the blend table gives a time. Only the live camera is updated by the blender, so
 * a blend starts from a stored pose and not from the camera being left. CameraPathCart is separate
 * and sets its own position along a path.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/base/ProcessWide.h"
#include "engine/graphics/Camera.h"
#include "engine/math/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

struct Registry {
    std::vector<VirtualCamera*> enabled;
    uint64_t enableCount = 0;
};

ProcessWide<Registry> s_registry;

} // namespace

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type)
{
    type.Field<&VirtualCamera::m_follow>("follow", Optional)
        .Field<&VirtualCamera::m_lookAt>("lookAt", Optional)
        .Field<&VirtualCamera::m_fieldOfView>("fieldOfView");
}

void VirtualCamera::OnEnable()
{
    // Counting before the assignment keeps 0 for a camera that was never enabled.
    m_enabledSerial = ++s_registry->enableCount;
    s_registry->enabled.push_back(this);
}

void VirtualCamera::OnDisable()
{
    std::erase(s_registry->enabled, this);
}

void VirtualCamera::UpdateCameraState(Vector3 worldUp, float /*deltaTime*/)
{
    Transform& transform = GetTransform();
    if (m_follow) {
        // Only the heading is used, so a target that pitches or rolls doesn't swing the offset
        // around.
        const float yaw = m_follow->EulerAngles().y;
        transform.SetPosition(m_follow->Position() + Quaternion::AngleAxis(yaw, worldUp) * m_body.followOffset);
    }
    if (m_lookAt) {
        // Measured after the follow step, since the direction depends on the new position. On top
        // of the target there is no direction, and the rotation stays.
        const Vector3 toTarget = m_lookAt->Position() - transform.Position();
        if (toTarget.LengthSquared() > 0)
            transform.SetRotation(Quaternion::LookRotation(toTarget, worldUp));
    }
}

CameraPose VirtualCamera::Pose() const
{
    return {GetTransform().Position(), GetTransform().Rotation(), FieldOfView()};
}

void CameraBlend::Describe(TypeBuilder<CameraBlend>& type)
{
    type.Field<&CameraBlend::from>().Field<&CameraBlend::to>().Field<&CameraBlend::seconds>();
}

void CameraBlender::Describe(TypeBuilder<CameraBlender>& type)
{
    type.Field<&CameraBlender::m_blends>("blends", Optional);
}

void CameraBlender::OnAwake()
{
    m_camera = GetComponent<Camera>();
    m_cameras = GetComponentsInChildren<Camera>(true);
    // The handler stays attached while the component is disabled, which is why Blend checks for
    // that itself.
    Frame::On(FramePhase::LateTick) += {this, &CameraBlender::Blend};
}

void CameraBlender::OnEnable()
{
    // After a pause the camera's old pose is stale, so the next change of live camera cuts.
    m_hasPose = false;
}

float CameraBlender::BlendTime(std::string_view from, std::string_view to) const
{
    for (const CameraBlend& blend : m_blends) {
        if (blend.from == from && blend.to == to)
            return blend.seconds;
    }
    return 0;
}

VirtualCamera* CameraBlender::ChooseLive() const
{
    VirtualCamera* chosen = nullptr;
    for (VirtualCamera* candidate : s_registry->enabled) {
        if (!chosen || candidate->EnabledSerial() > chosen->EnabledSerial())
            chosen = candidate;
    }
    return chosen;
}

void CameraBlender::Blend()
{
    if (!IsActiveAndEnabled())
        return;
    VirtualCamera* live = ChooseLive();
    if (!live)
        return;
    if (live != m_live.Get()) {
        const float duration = m_live && m_hasPose ? BlendTime(m_live->Name(), live->Name()) : 0;
        // Taken from where the camera stands now, so a change in the middle of a blend goes on
        // without a jump.
        m_blendFrom = {GetTransform().Position(), GetTransform().Rotation(), m_camera ? m_camera->fieldOfView : 60};
        m_blendDuration = duration;
        m_blendElapsed = 0;
        m_live = live;
    }
    live->UpdateCameraState(Vector3::Up(), Time::DeltaTime());
    CameraPose pose = live->Pose();
    // Also keeps a duration of 0 out of the division below.
    if (IsBlending()) {
        m_blendElapsed += Time::DeltaTime();
        const float t = Math::SmoothStep(0, 1, Math::Clamp01(m_blendElapsed / m_blendDuration));
        pose = {Lerp(m_blendFrom.position, pose.position, t), Slerp(m_blendFrom.rotation, pose.rotation, t),
                Math::Lerp(m_blendFrom.fieldOfView, pose.fieldOfView, t)};
    }
    GetTransform().SetPosition(pose.position);
    GetTransform().SetRotation(pose.rotation);
    for (const Ref<Camera>& camera : m_cameras) {
        if (camera)
            camera->fieldOfView = pose.fieldOfView;
    }
    m_hasPose = true;
}

void CameraPathCart::Describe(TypeBuilder<CameraPathCart>& type)
{
    type.Field<&CameraPathCart::m_path>("path").Field<&CameraPathCart::m_position>("pathPosition", Optional);
}

void CameraPathCart::SetPathPosition(float position)
{
    m_position = Math::Clamp01(position);
    if (m_path.empty())
        return;
    float total = 0;
    for (size_t i = 1; i < m_path.size(); ++i)
        total += Distance(m_path[i - 1], m_path[i]);
    float remaining = m_position * total;
    for (size_t i = 1; i < m_path.size(); ++i) {
        const float length = Distance(m_path[i - 1], m_path[i]);
        // For points at 0, 1 and 4 on a line, position 0.5 leaves 2 of the total 4; the first
        // stretch uses up 1, and 1/3 of the second gives 2. Stretches without length are skipped,
        // as they would divide by zero.
        if (remaining <= length && length > 0) {
            GetTransform().SetLocalPosition(Lerp(m_path[i - 1], m_path[i], remaining / length));
            return;
        }
        remaining -= length;
    }
    // Reached by a path of one point or of equal points, or when rounding leaves a remainder.
    GetTransform().SetLocalPosition(m_path.back());
}

} // namespace Engine
