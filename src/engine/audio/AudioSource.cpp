#include "engine/audio/AudioSource.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"

namespace Engine {

void AudioClip::Describe(TypeBuilder<AudioClip>& type)
{
    type.Field("length", &AudioClip::length);
}

void AudioSource::Describe(TypeBuilder<AudioSource>& type)
{
    type.Field("clip", &AudioSource::clip, Optional)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loops)
        .Field("playOnEnable", &AudioSource::playsOnEnable)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play()
{
    m_time = 0;
    m_isPlaying = clip && IsActiveAndEnabled();
}

void AudioSource::Stop()
{
    m_isPlaying = m_isNewlyEnabled = false;
}

void AudioSource::OnUpdate()
{
    if (std::exchange(m_isNewlyEnabled, false) && playsOnEnable)
        Play();
    m_time += Time::UnscaledDeltaTime();
    m_isPlaying = m_isPlaying && clip && (loops || m_time < clip->length);
}

} // namespace Engine
