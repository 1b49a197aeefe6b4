#pragma once

#include "engine/base/Random.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"
#include "engine/math/Curve.h"

namespace Engine {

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

private:
    struct Particle {
        Vector3 velocity;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    std::vector<Ref<ParticleSystem>> Family(bool withChildren) const;

    std::vector<Particle> m_particles;
    Random m_random;
    Mesh m_mesh;
    float m_time = 0;
    float m_owed = 0;
    bool m_isEmitting = false;
    bool m_isNewlyEnabled = false;
};

} // namespace Engine
