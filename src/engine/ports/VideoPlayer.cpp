/*
 * Runs the clock of a clip from three flags. Play marks it wanted and playing, the next update
 * turns wanted into prepared, and the updates after that move the position until the length is
 * reached.
 */
#include "engine/ports/VideoPlayer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"

namespace Engine {

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type)
{
    type.Field<&VideoPlayer::m_clip>()
        .Field<&VideoPlayer::m_lengthSeconds>()
        .Field<&VideoPlayer::m_isLooping>()
        .Field<&VideoPlayer::m_playOnAwake>()
        .Method<&VideoPlayer::Play>()
        .Method<&VideoPlayer::Stop>();
}

void VideoPlayer::SetClip(std::string clip, float lengthSeconds)
{
    Stop();
    m_clip = std::move(clip);
    m_lengthSeconds = lengthSeconds;
}

void VideoPlayer::Play()
{
    Prepare();
    m_isPlaying = true;
}

void VideoPlayer::Stop()
{
    m_isWanted = m_isPrepared = m_isPlaying = false;
    m_position = 0;
}

void VideoPlayer::OnEnable()
{
    if (m_playOnAwake)
        Play();
}

void VideoPlayer::OnUpdate()
{
    if (!IsPlaying()) {
        m_isPrepared = m_isWanted;
        return;
    }
    m_position += Time::UnscaledDeltaTime();
    if (m_position < m_lengthSeconds)
        return;
    // The overshoot is dropped, not carried into the next round. All state is settled before the
    // event, so a handler's Play or Stop lasts.
    m_position = 0;
    m_isPlaying = m_isLooping;
    LoopPointReached(*this);
}

} // namespace Engine
