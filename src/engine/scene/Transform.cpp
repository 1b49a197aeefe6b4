/*
 * Stores a pose relative to the parent and works out world values on demand by going up the
 * parents. Setters of world values turn them back into local ones, so a moved parent carries its
 * children along without touching them. Only the world matrix is kept, together with the inputs it
 * was made from. Changes of parent and sibling order go through Lifecycle, with the pose corrected
 * in the middle of the move.
 */
#include "engine/scene/Transform.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace Engine {

namespace {

/// For records of floats only, which have no padding: a NaN matches itself, and 0 does not match -0.
template <typename T>
bool SameBits(const T& a, const T& b)
{
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// An axis that is scaled to nothing has no way back; it gives the fallback's.
Vector3 Unscale(Vector3 value, Vector3 scale, Vector3 fallback)
{
    // With value 6, a scale of 2 gives 3 and a scale of 0 gives the fallback, so there is no
    // division by zero.
    return {scale.x != 0 ? value.x / scale.x : fallback.x, scale.y != 0 ? value.y / scale.y : fallback.y,
            scale.z != 0 ? value.z / scale.z : fallback.z};
}

} // namespace

void Transform::Describe(TypeBuilder<Transform>& type)
{
    type.Field<&Transform::m_position>("position")
        .Field<&Transform::m_rotation>("rotation")
        .Field<&Transform::m_scale>("scale");
}

Vector3 Transform::Position() const
{
    const Transform* parent = ParentOrNull();
    // A local (1, 0, 0) under an unrotated root at (10, 0, 0) with scale 2 gives (12, 0, 0).
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

Quaternion Transform::Rotation() const
{
    const Transform* parent = ParentOrNull();
    return parent ? parent->Rotation() * m_rotation : m_rotation;
}

Vector3 Transform::LossyScale() const
{
    const Transform* parent = ParentOrNull();
    // Multiplies axis by axis and leaves rotations out, so under a rotated, unevenly scaled chain
    // it is only an approximation: three numbers cannot hold the skew.
    return parent ? Scale(parent->LossyScale(), m_scale) : m_scale;
}

void Transform::SetPosition(Vector3 position)
{
    const Transform* parent = ParentOrNull();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation)
{
    const Transform* parent = ParentOrNull();
    // World is parent times local, so local is the parent's inverse times world, in that order.
    // Normalizing keeps rounding errors from piling up; a root stores the value as given.
    m_rotation = parent ? (parent->Rotation().Inverse() * rotation).Normalized() : rotation;
}

void Transform::LookAt(Vector3 target, Vector3 up)
{
    // A target at the own position gives no direction, so the rotation then stays.
    if (!Approximately(target, Position()))
        SetRotation(Quaternion::LookRotation(target - Position(), up));
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees)
{
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // Half a turn about the y axis through the origin takes (1, 0, 0) to (-1, 0, 0). The turn
    // stands on the left here and below because its axis is in world space.
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

Matrix4 Transform::LocalToWorld() const
{
    const Transform* parent = ParentOrNull();
    // Asks up to the root on every call. The parent's matrix is one of the inputs compared below,
    // so a change anywhere above is noticed without anyone having to clear this cache.
    const Matrix4 parentToWorld = parent ? parent->LocalToWorld() : Matrix4::Identity();
    const Vector3 position = LocalPosition();
    // Kept only while every input is the same to the bit, so the answer is the one that a new product would give.
    if (m_world && SameBits(m_world->parentToWorld, parentToWorld) && SameBits(m_world->position, position)
        && SameBits(m_world->rotation, m_rotation) && SameBits(m_world->scale, m_scale))
        return m_world->localToWorld;
    const Matrix4 local = Matrix4::Trs(position, m_rotation, m_scale);
    m_world = WorldPose{parentToWorld, position, m_rotation, m_scale, parent ? parentToWorld * local : local};
    return m_world->localToWorld;
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    // Each level scales, then rotates, then moves, and its result is the input for the level
    // above. InverseTransformPoint must mirror this order.
    for (const Transform* space = this; space; space = space->ParentOrNull())
        local = space->LocalPosition() + space->m_rotation * Scale(local, space->m_scale);
    return local;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    const Transform* parent = ParentOrNull();
    // The outermost space is undone first, then this one: move, rotation, scale. An axis scaled to
    // 0 gives 0, as its original value is lost.
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return Unscale(m_rotation.Inverse() * (inParent - LocalPosition()), m_scale, {});
}

Transform& Transform::Root() const
{
    const Transform* parent = ParentOrNull();
    return parent ? parent->Root() : GetTransform();
}

void Transform::SetParent(const Ref<Transform>& parent, bool keepWorldPose)
{
    // Also covers a root that is given no parent: no move, no hooks, no change of pose.
    if (parent.Get() == ParentOrNull())
        return;
    // IsChildOf counts the transform itself, so this refuses both itself and anything below it.
    // Either would make the tree own itself in a circle.
    if (parent && parent->IsChildOf(*this))
        throw ArgumentError("'{}' cannot become a child of itself", GetSceneObject().Path());

    // Read before the move, since all three depend on the old parents.
    const Matrix4 world = LocalToWorld();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    Detail::Lifecycle::Move(GetSceneObject(), parent ? &parent->GetSceneObject() : nullptr, nullptr, [&] {
        if (!keepWorldPose)
            return;
        // The setters go by the current parent, so they belong inside the callback, where the new
        // one is in place and no hook has yet seen the pose.
        SetPosition(world.Position());
        SetRotation(rotation);
        // A world scale of 6 under a parent of 2 becomes a local 3. Where the parent's scale is 0,
        // the axis keeps its local scale.
        m_scale = parent ? Unscale(scale, parent->LossyScale(), m_scale) : scale;
    });
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    // Starts at this transform, so it counts as a child of itself.
    const Transform* step = this;
    while (step && step != &ancestor)
        step = step->ParentOrNull();
    return step != nullptr;
}

int Transform::ChildCount() const
{
    return static_cast<int>(GetSceneObject().m_children.size());
}

Transform& Transform::GetChild(int index) const
{
    return At(GetSceneObject().m_children, index)->GetTransform();
}

std::vector<Ref<Transform>> Transform::Children() const
{
    // A list of its own, so the caller may reparent children while going through it.
    std::vector<Ref<Transform>> children;
    children.reserve(GetSceneObject().m_children.size());
    for (const auto& child : GetSceneObject().m_children)
        children.emplace_back(child->GetTransform());
    return children;
}

Ref<Transform> Transform::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    for (const auto& child : GetSceneObject().m_children) {
        // Without a slash the first part is the whole path, as substr then runs to the end.
        if (child->Name() != path.substr(0, slash))
            continue;
        if (slash == std::string_view::npos)
            return child->GetTransform();
        // Siblings may share a name, so a failed branch does not end the search: for "A/B", a
        // first A without a B leads on to the next A.
        if (const auto found = child->GetTransform().Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

int Transform::SiblingIndex() const
{
    return Detail::Lifecycle::SiblingIndex(GetSceneObject());
}

void Transform::SetSiblingIndex(int index)
{
    Detail::Lifecycle::SetSiblingIndex(GetSceneObject(), index);
}

Transform* Transform::ParentOrNull() const
{
    const SceneObject* parent = GetSceneObject().m_parent;
    return parent ? &parent->GetTransform() : nullptr;
}

} // namespace Engine
