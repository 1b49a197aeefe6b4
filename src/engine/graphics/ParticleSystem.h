#pragma once

#include "engine/base/Random.h"
#include "engine/graphics/Layers.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"
#include "engine/math/Curve.h"
#include "engine/object/Event.h"

#include <utility>
#include <vector>

namespace Engine {

class Collider;

/// Where a particle met a collider, in world space.
struct ParticleCollisionEvent {
    Ref<Collider> collider;
    Vector3 intersection;
    Vector3 velocity; ///< The particle's, as it met the collider.
};

/// Throws small squares out from its object, in the object's space.
class ParticleSystem final : public Renderer {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    void Play(bool withChildren = true);
    /// Stops emitting; live particles run out.
    void Stop(bool withChildren = true);
    void Clear() { m_particles.clear(); }
    void Emit(int count);
    bool IsEmitting() const { return m_isEmitting; }
    /// Emitting, or holding live particles.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    const Mesh* Geometry(const Transform& viewer) override;

    /// This frame's collisions with that collider, in the order they happened.
    void GetCollisionEvents(const Collider& other, std::vector<ParticleCollisionEvent>& events) const;
    /// Raised in the update once for each collider that its particles met in that frame.
    Event<Collider&> OnParticleCollision;

    bool playsOnEnable = true;
    bool loops = false;
    float duration = 1; ///< Of the emission, in seconds.
    float rate = 10;    ///< Particles per second.
    int burst = 0;      ///< Particles at the start.
    int maxParticles = 200;
    float lifetime = 1;
    float size = 0.1f;
    float spread = 1; ///< The speed in a random direction, added to `velocity`.
    Vector3 velocity;
    Vector3 gravity;
    Gradient colorOverLife;
    /// The layers whose colliders stop its particles; a particle that meets one ends there. None at first.
    LayerMask collidesWith;

private:
    struct Particle {
        Vector3 velocity;
        float age = 0;
    };

    Vector3 LocalPosition(const Particle& particle) const;
    /// Ages every particle by the frame's step, and ends each where its step met a collider of the layers it
    /// collides with.
    void AgeAndCollide(float seconds);
    void Collide(Particle& particle, Vector3 from, Vector3 to, float seconds);
    void RaiseCollisions();

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    std::vector<Particle> m_particles;
    std::vector<ParticleCollisionEvent> m_collisions;
    std::vector<Ref<Collider>> m_collided;
    /// This frame's steps of the particles in the world, from and to, and the colliders near enough to meet them.
    std::vector<std::pair<Vector3, Vector3>> m_steps;
    std::vector<Collider*> m_nearby;
    Random m_random;
    Mesh m_mesh;
    float m_time = 0;
    float m_owed = 0;
    bool m_isEmitting = false;
    bool m_isNewlyEnabled = false;
};

} // namespace Engine
