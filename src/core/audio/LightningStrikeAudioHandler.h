#pragma once

#include "core/api/audio/TavroAudioEventName.h"
#include "engine/scene/Component.h"
#include "foundation/tarrow/Timer.h"
#include "signals/ISignalListener.h"

namespace Engine {
class Collider;
class ParticleSystem;
} // namespace Engine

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

    void OnSignalFired(const PlayerAvatarDidEnterRegionSignal& signal) override;
    void OnSignalFired(const PlayerAvatarDidExitRegionSignal& signal) override;

private:
    void OnAwake() override { m_timer.Start(); }
    void OnEnable() override;
    void OnDisable() override;
    /// The lightning's particles met a collider; only one on this object sounds.
    void OnParticleCollision(Collider& other);

    Ref<ParticleSystem> m_particleSystem;
    Ref<IHasRegionID> m_poi;
    TavroAudioEventName m_lightningEventName = TavroAudioEventName::LightningStrike;
    float m_minEventFrequency = 2; ///< The least seconds between two sounds.
    Ref<AudioAssetManager> m_audioAssetManager;
    Tarrow::Timer m_timer{Tarrow::TimeScale::Scaled};
    bool m_playerIsInRegion = false;
};

} // namespace Tavro
