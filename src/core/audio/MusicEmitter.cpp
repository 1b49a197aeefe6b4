/*
 * Fades a sound event in or out as the game state changes. A signal compares the event's present
 * volume with the wanted one and starts a fade routine, which moves m_currentVolume by a step per
 * frame and passes it to the middleware. Both routines share m_fadeState, so a fade in begun on
 * waking ends once a fade out sets the state.
 */
#include "core/audio/MusicEmitter.h"

#include "core/audio/AudioAssetManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"

namespace Tavro {

void MusicEmitter::Describe(TypeBuilder<MusicEmitter>& type)
{
    type.Field<&MusicEmitter::m_validStates>()
        .Field<&MusicEmitter::m_maxVolume>()
        .Field<&MusicEmitter::m_fadeTime>()
        .Field<&MusicEmitter::m_playOnAwake>()
        .Inject(&MusicEmitter::m_audioAssetManager);
}

void MusicEmitter::OnAwake()
{
    if (m_playOnAwake)
        StartRoutine(FadeIn());
}

void MusicEmitter::OnSignalFired(const GameStateDidChangeSignal& signal)
{
    if (!m_audioAssetManager->SystemIsReady())
        return;
    const bool isValid = HasAll(m_validStates, signal.CurrentState);
    const float volume = AudioMiddleware().Volume(EventInstance());
    // Music already at m_maxVolume plays on undisturbed when the game moves between two valid
    // states.
    if (isValid && volume < m_maxVolume)
        FadeMusicIn();
    else if (!isValid && volume > 0)
        FadeMusicOut();
}

void MusicEmitter::FadeMusicIn()
{
    m_fadeBehavior.Stop();
    m_fadeBehavior = StartRoutine(FadeIn());
}

void MusicEmitter::FadeMusicOut()
{
    m_fadeBehavior.Stop();
    m_fadeBehavior = StartRoutine(FadeOut());
}

Routine MusicEmitter::FadeIn()
{
    m_currentVolume = 0;
    m_fadeState = FadeState::FadingIn;
    Play();
    while (m_fadeState == FadeState::FadingIn) {
        StepVolume(1);
        if (m_currentVolume >= m_maxVolume)
            m_fadeState = FadeState::None;
        co_await EndOfFrame();
    }
}

Routine MusicEmitter::FadeOut()
{
    // The volume is not reset here, so after an interrupted fade in the music sinks from the level
    // it had reached.
    m_fadeState = FadeState::FadingOut;
    while (m_fadeState == FadeState::FadingOut) {
        StepVolume(-1);
        if (m_currentVolume <= 0) {
            m_fadeState = FadeState::None;
            Stop();
        }
        co_await EndOfFrame();
    }
}

void MusicEmitter::StepVolume(float direction)
{
    // With m_fadeTime 2 and a frame of 0.02 s the step is 0.01, so going from 0 to 1 takes about
    // 100 frames. A time of 0 would divide by zero; the step is then the whole m_maxVolume, which
    // ends the fade at once.
    const float step = m_fadeTime != 0 ? Time::DeltaTime() / m_fadeTime : m_maxVolume;
    m_currentVolume = Math::Clamp(m_currentVolume + direction * step, 0, m_maxVolume);
    AudioMiddleware().SetVolume(EventInstance(), m_currentVolume);
}

void DynamicMusicEmitter::Describe(TypeBuilder<DynamicMusicEmitter>& type)
{
    type.Field<&DynamicMusicEmitter::m_parameterName>().Method<&DynamicMusicEmitter::SetProximityThreat>();
}

void DynamicMusicEmitter::SetProximityThreat(float normalizedValue)
{
    SetParameter(m_parameterName, Math::Clamp01(normalizedValue));
}

} // namespace Tavro
