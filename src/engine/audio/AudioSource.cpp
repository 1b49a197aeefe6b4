/*
 * Tracks how long a clip has been playing in unscaled time, and drops the playing state when its
 * length is reached.
 */
#include "engine/audio/AudioSource.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"

namespace Engine {

void AudioClip::Describe(TypeBuilder<AudioClip>& type)
{
    type.Field<&AudioClip::length>();
}

void AudioSource::Describe(TypeBuilder<AudioSource>& type)
{
    type.Field<&AudioSource::clip>(Optional)
        .Field<&AudioSource::volume>()
        .Field<&AudioSource::loops>("loop")
        .Field<&AudioSource::playsOnEnable>("playOnEnable")
        .Method<&AudioSource::Play>()
        .Method<&AudioSource::Stop>();
}

void AudioSource::Play()
{
    m_time = 0;
    m_isPlaying = clip && IsActiveAndEnabled();
}

void AudioSource::Stop()
{
    // Clearing the second flag also cancels a play on enable that still waits for the first
    // update.
    m_isPlaying = m_isNewlyEnabled = false;
}

void AudioSource::OnUpdate()
{
    if (std::exchange(m_isNewlyEnabled, false) && playsOnEnable)
        Play();
    m_time += Time::UnscaledDeltaTime();
    // A clip of 2 seconds stops once m_time reaches 2; a looping one ignores the length.
    m_isPlaying = m_isPlaying && clip && (loops || m_time < clip->length);
}

} // namespace Engine
