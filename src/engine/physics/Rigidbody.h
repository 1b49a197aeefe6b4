#pragma once

#include "engine/physics/Collider.h"

// Bodies that fall, spin and bounce off what they meet. Only a body's sphere moves; what it meets stands still.

namespace Engine {

/// How AddForce and AddTorque read their vector.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// A contact that began in this fixed step.
struct Collision {
    Ref<Collider> collider; ///< The other one.
    Vector3 point;
    Vector3 normal; ///< Away from the other collider.
    float relativeSpeed = 0;
};

/// Hears of the contacts that a body on its object begins.
class ICollisionHandler : public virtual Object {
public:
    virtual void OnCollisionEnter(const Collision& collision) = 0;
};

/// Moves its object in fixed steps: gravity, velocity and spin, and a bounce off every collider that is no trigger
/// and that the sphere on its object meets; the object's collision handlers hear of each contact as it begins.
class Rigidbody final : public Component {
public:
    static constexpr Vector3 GRAVITY{0, -9.81f, 0};

    static void Describe(TypeBuilder<Rigidbody>& type);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    float mass = 1;
    bool useGravity = true;
    bool isKinematic = false;
    float drag = 0;
    float angularDrag = 0.05f;
    float bounciness = 0.2f; ///< The share of the speed into a collider that comes back out.
    float friction = 0.4f;   ///< The share of the speed along a collider that a contact takes away.
    Vector3 velocity;
    Vector3 angularVelocity; ///< Radians per second about each world axis.

private:
    void OnFixedUpdate() override;
    void Collide(float step);
    /// Pushes the sphere out of the collider; the contact's point and normal, if they meet.
    std::optional<Collision> Separate(const SphereCollider& sphere, Collider& other);

    std::vector<Collider*> m_overlapping;
    std::vector<Ref<Collider>> m_touching;
};

namespace Physics {

/// What pulls every body down; GRAVITY at the start of a run.
Vector3 Gravity();
void SetGravity(Vector3 gravity);

} // namespace Physics

} // namespace Engine
