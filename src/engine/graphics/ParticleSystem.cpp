/*
 * Simulates particles and turns them into one mesh of squares that face the viewer. A particle
 * stores only its starting velocity and its age, from which LocalPosition works out where it is.
 * An update starts a pending emission, ages and collides the particles, removes the ended ones,
 * raises the collision events and only then emits new ones. Play, Stop and IsAlive share one walk
 * over the object and its active children.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <optional>

namespace Engine {

namespace {

/// Visits the object's particle systems and, with its children, those of its active children, until `visit` gives
/// true. It allocates nothing, since effects ask every frame whether their particles still live.
template <class Visit>
bool AnyInFamily(const SceneObject& object, bool withChildren, const Visit& visit)
{
    for (const auto& component : object.Components()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get()); system && visit(*system))
            return true;
    }
    if (withChildren) {
        for (const auto& child : object.ChildObjects()) {
            // An inactive child hides its whole branch. The object the walk starts from is not
            // tested.
            if (child->IsActiveSelf() && AnyInFamily(*child, true, visit))
                return true;
        }
    }
    return false;
}

} // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type)
{
    type.Field<&ParticleSystem::playsOnEnable>("playOnEnable")
        .Field<&ParticleSystem::loops>("loop")
        .Field<&ParticleSystem::duration>()
        .Field<&ParticleSystem::rate>()
        .Field<&ParticleSystem::burst>()
        .Field<&ParticleSystem::maxParticles>()
        .Field<&ParticleSystem::lifetime>()
        .Field<&ParticleSystem::size>()
        .Field<&ParticleSystem::spread>()
        .Field<&ParticleSystem::velocity>()
        .Field<&ParticleSystem::gravity>()
        .Field<&ParticleSystem::colorOverLife>()
        .Field<&ParticleSystem::collidesWith>();
}

void ParticleSystem::Play(bool withChildren)
{
    AnyInFamily(GetSceneObject(), withChildren, [](ParticleSystem& system) {
        // A system that is already emitting is left alone: its clock does not restart and it gives
        // no second burst.
        if (!std::exchange(system.m_isEmitting, true)) {
            system.m_time = 0;
            system.Emit(system.burst);
        }
        return false;
    });
}

void ParticleSystem::Stop(bool withChildren)
{
    AnyInFamily(GetSceneObject(), withChildren, [](ParticleSystem& system) {
        // Dropping the pending start as well keeps the next update from playing a system stopped
        // just after it was enabled.
        system.m_isEmitting = system.m_isNewlyEnabled = false;
        return false;
    });
}

void ParticleSystem::Emit(int count)
{
    // Particles beyond the limit are dropped, not postponed: with 198 of 200 alive, a count of 5
    // adds 2.
    for (; count > 0 && ParticleCount() < maxParticles; --count)
        m_particles.push_back({velocity + m_random.InsideUnitSphere() * spread});
}

bool ParticleSystem::IsAlive(bool withChildren) const
{
    return AnyInFamily(GetSceneObject(), withChildren, [](const ParticleSystem& system) {
        // A start still pending counts as alive, or an effect asked before its first update would
        // seem to be over.
        return system.m_isEmitting || !system.m_particles.empty() || (system.m_isNewlyEnabled && system.playsOnEnable);
    });
}

const Mesh* ParticleSystem::Geometry(const Transform& viewer)
{
    // The mesh is drawn in the object's space, so the object's rotation is taken out here; applied
    // again in drawing, it leaves just the viewer's.
    const Quaternion facing = GetTransform().Rotation().Inverse() * viewer.Rotation();
    m_mesh.Clear();
    for (const Particle& particle : m_particles) {
        const Vector3 position = LocalPosition(particle);
        m_mesh.Append(*Mesh::Shared(Primitive::Quad), Matrix4::Trs(position, facing, Vector3::One() * size));
        // Resizing gives the colour only to new elements, and from the second square on Append has
        // already filled in white. So the last four are cut off and added again in this particle's
        // colour.
        m_mesh.colors.resize(m_mesh.vertices.size() - 4);
        m_mesh.colors.resize(m_mesh.vertices.size(),
                             colorOverLife.Evaluate(Math::InverseLerp(0, lifetime, particle.age)));
    }
    // The next call rebuilds this same mesh, so the result for one viewer does not outlast a call
    // for another.
    return &m_mesh;
}

/// It starts with the next update, so that the object's other components can still call that off.
void ParticleSystem::OnEnable()
{
    m_isNewlyEnabled = true;
}

void ParticleSystem::OnDisable()
{
    // Stop alone would leave the live particles, which get no more updates here, so they are
    // removed too.
    Stop(false);
    Clear();
}

void ParticleSystem::OnUpdate()
{
    // The flag is cleared even if the system does not play on enable, so the test happens once per
    // enabling.
    if (std::exchange(m_isNewlyEnabled, false) && playsOnEnable)
        Play(false);

    const float seconds = Time::DeltaTime();
    m_collisions.clear();
    AgeAndCollide(seconds);
    // Removing ended particles before emission frees their places under `maxParticles` in the same
    // frame.
    std::erase_if(m_particles, [this](const Particle& particle) { return particle.age >= lifetime; });
    // A handler may call Stop; the test that follows then keeps this update from emitting.
    RaiseCollisions();
    if (!m_isEmitting)
        return;

    // The fraction is carried over: at a rate of 10 and steps of 0.25 seconds, 2.5 are owed, 2 are
    // emitted and 0.5 stays, so the next step emits 3.
    m_owed += rate * seconds;
    Emit(Math::FloorToInt(m_owed));
    m_owed -= std::floor(m_owed);
    m_time += seconds;
    if (m_time < duration)
        return;
    // This must be false before Play, which ignores a system that is emitting. A looping system
    // then starts again at time 0 with its burst.
    m_isEmitting = false;
    if (loops)
        Play(false);
}

Vector3 ParticleSystem::LocalPosition(const Particle& particle) const
{
    // This is v·t + g·t²/2: with velocity 2 up and gravity 4 down, a particle is back at its start
    // at age 1. A change of `gravity` moves live particles at once.
    return (particle.velocity + gravity * particle.age / 2) * particle.age;
}

void ParticleSystem::AgeAndCollide(float seconds)
{
    if (collidesWith.bits == 0) {
        for (Particle& particle : m_particles)
            particle.age += seconds;
        return;
    }
    // The colliders are gathered once for the box that all of this frame's steps lie in, rather than each step
    // asking every collider: lightning over each signal post made that most of a map frame's work.
    const Matrix4 world = GetTransform().LocalToWorld();
    m_steps.clear();
    std::optional<Bounds> reach;
    for (Particle& particle : m_particles) {
        const Vector3 from = world.MultiplyPoint(LocalPosition(particle));
        particle.age += seconds;
        const Vector3 to = world.MultiplyPoint(LocalPosition(particle));
        // Stored for ended particles too, so that a step and its particle keep the same index in
        // the second loop.
        m_steps.emplace_back(from, to);
        if (particle.age >= lifetime)
            continue;
        // The box starts at the first living particle's step, as a default one would take in the
        // world's origin.
        if (!reach)
            reach = Bounds{from, {}};
        reach->Encapsulate(from);
        reach->Encapsulate(to);
    }
    if (!reach)
        return;
    Physics::CollidersWithin(*reach, collidesWith, m_nearby);
    for (size_t i = 0; i < m_particles.size(); ++i) {
        if (m_particles[i].age < lifetime)
            Collide(m_particles[i], m_steps[i].first, m_steps[i].second, seconds);
    }
    // These are raw pointers, so they are not kept beyond the call.
    m_nearby.clear();
}

void ParticleSystem::Collide(Particle& particle, Vector3 from, Vector3 to, float seconds)
{
    const Vector3 step = to - from;
    const float length = step.Length();
    // A step without length has no direction, and dividing by it would fail.
    if (length <= 0 || m_nearby.empty())
        return;
    const std::optional<RaycastHit> hit = Physics::RaycastAmong(m_nearby, {from, step / length}, length);
    if (!hit)
        return;
    // The velocity is the step's average in the world: 0.5 units in 0.1 seconds give 5 units a
    // second.
    m_collisions.push_back({Ref<Collider>(hit->collider), hit->point, seconds > 0 ? step / seconds : Vector3::Zero()});
    // Reaching its lifetime makes the removal in OnUpdate take the particle away.
    particle.age = lifetime;
}

void ParticleSystem::RaiseCollisions()
{
    // The distinct colliders are listed before any handler runs. Each is tested again just before
    // its event, since handlers for earlier ones have run by then.
    m_collided.clear();
    for (const ParticleCollisionEvent& event : m_collisions) {
        if (event.collider && std::ranges::find(m_collided, event.collider) == m_collided.end())
            m_collided.push_back(event.collider);
    }
    for (const Ref<Collider>& collider : m_collided) {
        if (collider)
            OnParticleCollision(*collider);
    }
}

void ParticleSystem::GetCollisionEvents(const Collider& other, std::vector<ParticleCollisionEvent>& events) const
{
    // The caller's list is emptied first, so it can be reused from call to call.
    events.clear();
    for (const ParticleCollisionEvent& event : m_collisions) {
        if (event.collider.Get() == &other)
            events.push_back(event);
    }
}

} // namespace Engine
