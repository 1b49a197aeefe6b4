/*
 * Each fixed step turns gravity, drag and spin into a move of the object, then pushes its sphere
 * out of whatever it overlaps and bounces the velocity. Forces and torques change the velocities
 * at once, so the next step's move carries them. The colliders touched in one step are remembered
 * for the next, which tells a new contact from a lasting one. One gravity value serves all bodies.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/base/ProcessWide.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

namespace {

struct Gravitation {
    Vector3 gravity = Rigidbody::GRAVITY;
};

ProcessWide<Gravitation> s_gravitation;

/// Below this speed into a collider a body comes to rest on it rather than bouncing.
constexpr float RESTING_SPEED = 0.5f;
constexpr float DEGREES_PER_RADIAN = 57.2957795f;
// Floor for the mass, so that a mass of zero divides by no zero, and also the distance below which
// a contact gives no usable direction.
constexpr float LIGHTEST = 1e-4f;
/// How much of the spin a second of full friction takes away.
constexpr float SPIN_FRICTION = 10;

/// The nearest point of the other collider's volume to a point: of a box along the axes, or of a ball.
Vector3 ClosestPoint(const Collider& other, Vector3 point)
{
    if (const auto* ball = dynamic_cast<const SphereCollider*>(&other)) {
        const Vector3 toPoint = point - ball->WorldCenter();
        // A point inside the ball is its own nearest point: with radius 2, a point 5 away gives
        // one 2 from the center, a point 1 away gives itself.
        return ball->WorldCenter() + toPoint.Normalized() * std::min(toPoint.Length(), ball->WorldRadius());
    }
    return other.WorldBounds().ClosestPoint(point);
}

} // namespace

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type)
{
    type.Field<&Rigidbody::mass>()
        .Field<&Rigidbody::useGravity>()
        .Field<&Rigidbody::isKinematic>()
        .Field<&Rigidbody::drag>()
        .Field<&Rigidbody::angularDrag>()
        .Field<&Rigidbody::bounciness>()
        .Field<&Rigidbody::friction>()
        .Field<&Rigidbody::velocity>()
        .Field<&Rigidbody::angularVelocity>();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode)
{
    const float step = Time::FixedDeltaTime();
    switch (mode) {
    case ForceMode::Force:
        // Force and Acceleration are spread over a fixed step, the other modes act whole: force 10
        // on mass 2 with a step of 0.02 adds 0.1, as an impulse 5.
        velocity += force * (step / std::max(mass, LIGHTEST));
        break;
    case ForceMode::Acceleration:
        velocity += force * step;
        break;
    case ForceMode::Impulse:
        velocity += force / std::max(mass, LIGHTEST);
        break;
    case ForceMode::VelocityChange:
        velocity += force;
        break;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode)
{
    // A unit ball's inertia stands for every shape.
    const float step = Time::FixedDeltaTime();
    switch (mode) {
    case ForceMode::Force:
        angularVelocity += torque * (step / std::max(mass, LIGHTEST));
        break;
    case ForceMode::Acceleration:
        angularVelocity += torque * step;
        break;
    case ForceMode::Impulse:
        angularVelocity += torque / std::max(mass, LIGHTEST);
        break;
    case ForceMode::VelocityChange:
        angularVelocity += torque;
        break;
    }
}

void Rigidbody::OnFixedUpdate()
{
    if (isKinematic)
        return;
    const float step = Time::FixedDeltaTime();
    if (useGravity)
        velocity += Physics::Gravity() * step;
    // Without the floor a large drag would reverse the motion: drag 60 at a step of 0.02 gives a
    // factor of -0.2.
    velocity *= std::max(0.f, 1 - drag * step);
    angularVelocity *= std::max(0.f, 1 - angularDrag * step);

    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + velocity * step);
    // A body without spin has no axis to normalize. The new turn stands on the left because the
    // spin is about world axes.
    if (const float radians = angularVelocity.Length() * step; radians > 0)
        transform.SetRotation(Quaternion::AngleAxis(radians * DEGREES_PER_RADIAN, angularVelocity.Normalized())
                              * transform.Rotation());
    Collide(step);
}

void Rigidbody::Collide(float step)
{
    const Ref<SphereCollider> sphere = GetComponent<SphereCollider>();
    if (!sphere || !sphere->IsActiveAndEnabled())
        return;
    Physics::Overlapping(*sphere, m_overlapping);
    std::vector<Ref<Collider>> touching;
    for (Collider* other : std::vector(m_overlapping)) {
        if (other->isTrigger || &other->GetSceneObject() == &GetSceneObject())
            continue;
        const std::optional<Collision> contact = Separate(*sphere, *other);
        if (!contact)
            continue;
        const float into = contact->relativeSpeed;
        if (into > 0) {
            // Takes out the part of the velocity that goes into the collider. With the default
            // friction and bounciness, (3, -4, 0) on a floor has 4 going in and (3, 0, 0) along,
            // and leaves as (1.8, 0.8, 0).
            const Vector3 along = velocity + contact->normal * into;
            velocity =
                along * std::max(0.f, 1 - friction) + contact->normal * (into > RESTING_SPEED ? into * bounciness : 0);
            angularVelocity *= std::max(0.f, 1 - friction * step * SPIN_FRICTION);
        }
        // Recorded before the check below, or a lasting contact would be forgotten and announced
        // again every other step.
        touching.emplace_back(other);
        if (std::ranges::find(m_touching, Ref<Collider>(other)) != m_touching.end())
            continue;
        for (const auto& handler : GetSceneObject().GetComponents<ICollisionHandler>())
            handler->OnCollisionEnter(*contact);
    }
    m_touching = std::move(touching);
}

// Reads the sphere's place afresh, so each contact starts from where the previous one pushed the
// body.
std::optional<Collision> Rigidbody::Separate(const SphereCollider& sphere, Collider& other)
{
    const Vector3 center = sphere.WorldCenter();
    const float radius = sphere.WorldRadius();
    const Vector3 closest = ClosestPoint(other, center);
    const Vector3 apart = center - closest;
    const float distance = apart.Length();
    if (distance > radius)
        return std::nullopt;
    // A center inside a box is its own nearest point, at distance 0, so up stands in for the
    // missing direction.
    const Vector3 normal = distance > LIGHTEST ? apart / distance : Vector3::Up();
    GetTransform().SetPosition(GetTransform().Position() + normal * (radius - distance));
    // Zero when the body is already moving away, which leaves its velocity alone in Collide.
    return Collision{&other, closest, normal, std::max(-Dot(velocity, normal), 0.f)};
}

Vector3 Physics::Gravity()
{
    return s_gravitation->gravity;
}

void Physics::SetGravity(Vector3 gravity)
{
    s_gravitation->gravity = gravity;
}

} // namespace Engine
