/*
 * Derives a camera's matrices and point conversions from its transform and settings, and keeps two
 * process-wide lists. Enabling a camera adds it to the first list and to the Draw phase, which
 * calls Render. Render adds cameras with a target texture to the second list, which TakeUnpainted
 * hands over and empties. Conversions between screen and world go through viewport points, using
 * PixelRect on one side and Projection on the other.
 */
#include "engine/graphics/Camera.h"

#include "engine/base/ProcessWide.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

struct Cameras {
    std::vector<Ref<Camera>> enabled;
    std::vector<Ref<Camera>> unpainted;
};

ProcessWide<Cameras> s_cameras;

} // namespace

void Camera::Describe(TypeBuilder<Camera>& type)
{
    type.Field<&Camera::fieldOfView>()
        .Field<&Camera::nearClip>()
        .Field<&Camera::farClip>()
        .Field<&Camera::isOrthographic>("orthographic")
        .Field<&Camera::orthographicSize>()
        .Field<&Camera::viewport>()
        .Field<&Camera::depth>()
        .Field<&Camera::clear>()
        .Field<&Camera::background>()
        .Field<&Camera::cullingMask>()
        .Field<&Camera::targetTexture>(Optional);
}

Ref<Camera> Camera::Main()
{
    for (const Ref<Camera>& camera : s_cameras->enabled) {
        if (camera->GetSceneObject().Tag() == MAIN_TAG)
            return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All()
{
    std::vector<Ref<Camera>> cameras = s_cameras->enabled;
    // Sorts a copy, so Main still searches in the order of enabling; cameras of equal depth keep
    // that order too.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

void Camera::AddEffect(Ref<Material> effect)
{
    if (effect && std::ranges::find(m_effects, effect) == m_effects.end())
        m_effects.push_back(std::move(effect));
}

void Camera::RemoveEffect(const Material* effect)
{
    // Empty references go as well, so passing null only clears those out.
    std::erase_if(m_effects, [&](const Ref<Material>& each) { return !each || each.Get() == effect; });
}

std::vector<Ref<Camera>> Camera::TakeUnpainted()
{
    // A camera may have lost its texture since it rendered, so the target is checked again here.
    std::erase_if(s_cameras->unpainted, [](const Ref<Camera>& camera) { return !camera || !camera->targetTexture; });
    return std::exchange(s_cameras->unpainted, {});
}

void Camera::Render()
{
    // Raised before targetTexture is read, so a handler can still change the target of this
    // render.
    PreRender.RaiseGuarded();
    ++m_renderCount;
    if (targetTexture) {
        // Removing the old entry first keeps a camera in the list once, at the place of its latest
        // render, however often it renders between two calls of TakeUnpainted.
        std::erase_if(s_cameras->unpainted, [this](const Ref<Camera>& camera) { return !camera || camera == this; });
        s_cameras->unpainted.emplace_back(this);
    }
    // Cleared first, so that an earlier render's replacement does not stay when no handler sets
    // one now.
    m_replacedImage = nullptr;
    PostProcess.RaiseGuarded(m_replacedImage);
}

Rect Camera::PixelRect() const
{
    const Vector2 size =
        (targetTexture ? targetTexture->Size() : Vector2Int{Screen::Width(), Screen::Height()}).ToVector2();
    // A viewport with x 0.5 and width 0.5 on a target 1920 pixels wide covers pixels 960 to 1920.
    return Rect::FromMinMax(Scale(viewport.Min(), size), Scale(viewport.Max(), size));
}

float Camera::Aspect() const
{
    const Rect pixels = PixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Matrix4 Camera::WorldToView() const
{
    // The right-hand factor acts first: the camera is moved to the origin, then its rotation is
    // undone. The object's scale takes no part.
    return Matrix4::Rotate(GetTransform().Rotation().Inverse()) * Matrix4::Translate(-GetTransform().Position());
}

Matrix4 Camera::Projection() const
{
    if (customProjection)
        return *customProjection;
    if (!isOrthographic)
        return Matrix4::Perspective(fieldOfView, Aspect(), nearClip, farClip);
    // With a size of 5 and an aspect of 2, the view reaches 10 units to each side and 5 up and
    // down.
    const float halfWidth = orthographicSize * Aspect();
    return Matrix4::Orthographic(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Vector3 view = GetTransform().InverseTransformDirection(world - GetTransform().Position());
    const Vector4 clip = Projection() * Vector4{view.x, view.y, view.z, 1};
    // There is nothing to divide by here, as for a point level with a perspective camera, so x and
    // y are given as 0.
    if (clip.w == 0)
        return {0, 0, view.z};
    return {(clip.x / clip.w + 1) / 2, (clip.y / clip.w + 1) / 2, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const
{
    const Matrix4 projection = Projection();
    // Inverts the projection at a known depth without inverting the matrix. The point on the axis
    // supplies w and any sideways offset of an off-centre projection. For example, x of 0.75
    // becomes 0.5 in clip range; with w 10, no offset and a matrix scale of 2, view x is 2.5. This
    // needs a projection in which view x and y do not affect each other or w.
    const Vector4 onAxis = projection * Vector4{0, 0, point.z, 1};
    const Vector3 view{((point.x * 2 - 1) * onAxis.w - onAxis.x) / projection(0, 0),
                       ((point.y * 2 - 1) * onAxis.w - onAxis.y) / projection(1, 1), point.z};
    return GetTransform().Position() + GetTransform().TransformDirection(view);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const
{
    const Rect pixels = PixelRect();
    return Vector3::FromXY(pixels.Min() + Scale(point.XY(), pixels.Size()), point.z);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const
{
    const Rect pixels = PixelRect();
    return {(point.x - pixels.x) / pixels.width, (point.y - pixels.y) / pixels.height, point.z};
}

Ray Camera::ViewportPointToRay(Vector2 point) const
{
    const Vector3 near = ViewportToWorldPoint(Vector3::FromXY(point, nearClip));
    // Aiming from the near point to the far one suits both projections: orthographic rays come out
    // parallel, perspective ones spread. The two clip distances must differ, or there is no
    // direction.
    return {near, (ViewportToWorldPoint(Vector3::FromXY(point, farClip)) - near).Normalized()};
}

Ray Camera::ScreenPointToRay(Vector2 point) const
{
    return ViewportPointToRay(ScreenToViewportPoint(Vector3::FromXY(point)).XY());
}

void Camera::SetReplacementShader(Ref<Shader> shader, std::string tag)
{
    m_replacementShader = std::move(shader);
    m_replacementTag = std::move(tag);
}

void Camera::OnEnable()
{
    s_cameras->enabled.emplace_back(this);
    Frame::On(FramePhase::Draw) += {this, &Camera::Render};
}

void Camera::OnDisable()
{
    std::erase(s_cameras->enabled, this);
    Frame::On(FramePhase::Draw) -= {this, &Camera::Render};
}

} // namespace Engine
