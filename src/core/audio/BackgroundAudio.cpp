/*
 * Picks a random song at the start and fades it in, then fades to each new volume that the signal
 * brings. Both go through FadeVolumeOverTime, which decides whether to act at all, starts the
 * source and hands the change to the Fade routine. Fade stops the source again when its target is
 * zero.
 */
#include "core/audio/BackgroundAudio.h"

#include "core/options/GameOptions.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void BackgroundAudio::Describe(TypeBuilder<BackgroundAudio>& type)
{
    type.Field<&BackgroundAudio::m_maxVolume>()
        .Field<&BackgroundAudio::m_initialDelay>()
        .Field<&BackgroundAudio::m_songs>()
        .Inject(&BackgroundAudio::m_gameOptions);
}

void BackgroundAudio::OnAwake()
{
    m_audioSource = GetComponent<AudioSource>();
}

void BackgroundAudio::OnStart()
{
    if (m_songs.empty())
        return;
    m_audioSource->clip = SharedRandom().Pick(m_songs);
    if (m_gameOptions->CurrentOptions().BackgroundAudioEnabled)
        FadeVolumeOverTime(m_maxVolume, m_initialDelay);
}

void BackgroundAudio::OnSignalFired(const BackgroundAudioVolumeDidChangeSignal& signal)
{
    FadeVolumeOverTime(signal.Volume, m_initialDelay);
}

void BackgroundAudio::FadeVolumeOverTime(float newVolume, float fadeTime)
{
    // A volume of zero is let through even when background audio is switched off, so that a
    // playing song can still be faded out.
    if ((newVolume > 0 && !m_gameOptions->CurrentOptions().BackgroundAudioEnabled) || !m_audioSource->clip)
        return;
    // A fade to zero stops the source, so it has to be started again before the volume can be
    // heard.
    if (m_audioSource->volume == 0 || !m_audioSource->IsPlaying())
        m_audioSource->Play();
    StartRoutine(Fade(Math::Clamp(newVolume, 0, m_maxVolume), fadeTime));
}

Routine BackgroundAudio::Fade(float target, float fadeTime)
{
    const float rate = (m_audioSource->volume - target) / (fadeTime > 0 ? fadeTime : 1);
    // From 0 to 1 in 3 seconds the rate is -1/3 per second, so the loop ends near 2/3 and the rest
    // is set at once. A fade time of one second or less skips the loop.
    while (std::abs(m_audioSource->volume - target) > std::abs(rate)) {
        m_audioSource->volume -= rate * Time::DeltaTime();
        co_await EndOfFrame();
    }
    m_audioSource->volume = target;
    if (target == 0)
        m_audioSource->Stop();
}

} // namespace Tavro
