#pragma once

#include "engine/math/Matrix.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string_view>

namespace Engine {

/// Moves the point from which a transform's position counts, as the anchors of a UI rectangle do.
class IAnchor : public virtual Object {
public:
    /// In the parent's space.
    virtual Vector3 AnchorPoint() const = 0;
};

/// The pose of a scene object and its place in the hierarchy. Every object has one.
class Transform final : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    Vector3 LocalPosition() const { return m_anchor ? m_position + m_anchor->AnchorPoint() : m_position; }
    Quaternion LocalRotation() const { return m_rotation; }
    Vector3 LocalEulerAngles() const { return m_rotation.ToEuler(); }
    Vector3 LocalScale() const { return m_scale; }
    void SetLocalPosition(Vector3 position) { m_position = m_anchor ? position - m_anchor->AnchorPoint() : position; }
    void SetLocalRotation(Quaternion rotation) { m_rotation = rotation; }
    void SetLocalEulerAngles(Vector3 degrees) { m_rotation = Quaternion::Euler(degrees); }
    void SetLocalScale(Vector3 scale) { m_scale = scale; }

    /// The local position less the anchor's point. This is what is stored and authored.
    Vector3 AnchoredPosition() const { return m_position; }
    void SetAnchoredPosition(Vector3 position) { m_position = position; }
    void SetAnchor(Ref<IAnchor> anchor) { m_anchor = std::move(anchor); }
    const Ref<IAnchor>& Anchor() const { return m_anchor; }

    // In world space.
    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().ToEuler(); }
    Vector3 LossyScale() const;
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void LookAt(Vector3 target, Vector3 up = Vector3::Up());
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    Matrix4 LocalToParent() const { return Matrix4::Trs(LocalPosition(), m_rotation, m_scale); }
    Matrix4 LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }

    Ref<Transform> Parent() const { return ParentOrNull(); }
    Transform& Root() const;
    /// With no parent the object becomes a root of its scene. Throws if it would become its own ancestor.
    void SetParent(const Ref<Transform>& parent, bool keepWorldPose = true);
    /// True also for itself.
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const;
    /// Throws OutOfRangeError.
    Transform& GetChild(int index) const;
    /// A snapshot, so the hierarchy may change while it is walked.
    std::vector<Ref<Transform>> Children() const;
    /// A descendant by its names, "Panel/Title"; empty if there is none.
    Ref<Transform> Find(std::string_view path) const;

    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

private:
    /// The last world matrix, with everything it was made from. Colliders, trackers and cameras ask for the same
    /// matrices many times a frame, and making one walks the whole chain of parents.
    struct WorldPose {
        Matrix4 parentToWorld;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        Matrix4 localToWorld;
    };

    Transform* ParentOrNull() const;

    Vector3 m_position;
    Quaternion m_rotation;
    Vector3 m_scale = Vector3::One();
    Ref<IAnchor> m_anchor;
    mutable std::optional<WorldPose> m_world;
};

} // namespace Engine
