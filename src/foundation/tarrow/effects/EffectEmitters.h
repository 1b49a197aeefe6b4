#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioSource;
class ParticleSystem;
class TimelinePlayer;
} // namespace Engine

namespace Tarrow {

/// Drives the player on its object, which then no longer starts by itself. Adds the player if there is none.
class EffectEmitterBase : public Component {
public:
    virtual void Play() { m_isPlaying = true; }
    virtual void Stop() { m_isPlaying = false; }
    bool IsPlaying() const { return m_isPlaying; }

    Event<> EmissionFinishedEvent; ///< At most once for each Play, and never after Stop.

protected:
    virtual bool IsFinished() const = 0;
    void OnUpdate() override;

private:
    bool m_isPlaying = false;
};

class AudioEffectEmitter final : public EffectEmitterBase {
public:
    static void Describe(TypeBuilder<AudioEffectEmitter>& type);
    void Play() override;
    void Stop() override;

private:
    void OnAwake() override;
    bool IsFinished() const override;

    Ref<AudioSource> m_audioSource;
};

class ParticleEffectEmitter final : public EffectEmitterBase {
public:
    static void Describe(TypeBuilder<ParticleEffectEmitter>& type);
    void Play() override;
    void Stop() override;

private:
    void OnAwake() override;
    bool IsFinished() const override;

    Ref<ParticleSystem> m_particleSystem;
};

class PlayableEffectEmitter final : public EffectEmitterBase {
public:
    static void Describe(TypeBuilder<PlayableEffectEmitter>& type);
    void Play() override;
    void Stop() override;

private:
    void OnAwake() override;
    bool IsFinished() const override;

    Ref<TimelinePlayer> m_playable;
};

} // namespace Tarrow
