#pragma once

#include "core/audio/AudioEventEmitter.h"
#include "signals/GameStateSignals.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class AudioAssetManager;

/// Music that fades in when the game enters one of its states, and out when it leaves them.
class MusicEmitter : public AudioEventEmitter, public ISignalListener<GameStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<MusicEmitter>& type);

    void OnSignalFired(const GameStateDidChangeSignal& signal) override;
    virtual void FadeMusicOut();
    /// Restarts the music from silence.
    virtual void FadeMusicIn();

protected:
    void OnAwake() override;
    void OnDisable() override { Stop(); }

private:
    enum class FadeState { None, FadingIn, FadingOut };

    Routine FadeIn();
    Routine FadeOut();
    void StepVolume(float direction);

    GameState m_validStates = GameState::None;
    float m_maxVolume = 1;
    float m_fadeTime = 2; ///< Seconds for a change of volume by 1.
    bool m_playOnAwake = false;
    Ref<AudioAssetManager> m_audioAssetManager;
    float m_currentVolume = 0;
    FadeState m_fadeState = FadeState::None;
    RoutineHandle m_fadeBehavior;
};

/// Music with a parameter that follows the nearness of a threat.
class DynamicMusicEmitter : public MusicEmitter {
public:
    static void Describe(TypeBuilder<DynamicMusicEmitter>& type);

    void SetProximityThreat(float normalizedValue);

private:
    std::string m_parameterName;
};

} // namespace Tavro
