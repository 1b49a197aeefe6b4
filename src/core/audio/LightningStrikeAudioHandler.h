#pragma once

#include "core/audio/TavroAudioEventName.h"
#include "engine/scene/Component.h"
#include "foundation/tarrow/Timer.h"
#include "signals/ISignalListener.h"

namespace Engine {
class ParticleSystem;
}

namespace Tavro {

class AudioAssetManager;
class IHasRegionID;
struct PlayerAvatarDidEnterRegionSignal;
struct PlayerAvatarDidExitRegionSignal;

/// Sounds the lightning of a point of interest while the player is in its region.
class LightningStrikeAudioHandler final : public Component,
                                          public ISignalListener<PlayerAvatarDidEnterRegionSignal>,
                                          public ISignalListener<PlayerAvatarDidExitRegionSignal> {
public:
    static void Describe(TypeBuilder<LightningStrikeAudioHandler>& type);

    /// Particles of that system have hit this object.
    void OnParticleCollision(const Ref<ParticleSystem>& particles);
    /// The engine's particles collide with nothing, so the lightning's animation reports its hits with this.
    void OnLightningStrike() { OnParticleCollision(m_particleSystem); }

    void OnSignalFired(const PlayerAvatarDidEnterRegionSignal& signal) override;
    void OnSignalFired(const PlayerAvatarDidExitRegionSignal& signal) override;

private:
    void OnAwake() override { m_timer.Start(); }

    Ref<ParticleSystem> m_particleSystem;
    Ref<IHasRegionID> m_poi;
    TavroAudioEventName m_lightningEventName = TavroAudioEventName::LightningStrike;
    float m_minEventFrequency = 2; ///< The least seconds between two sounds.
    Ref<AudioAssetManager> m_audioAssetManager;
    Tarrow::Timer m_timer{Tarrow::TimeScale::Scaled};
    bool m_playerIsInRegion = false;
};

} // namespace Tavro
