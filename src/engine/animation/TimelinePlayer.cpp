/*
 * Steps a timeline once per animation phase while playing: it starts the clips that the step
 * reaches, applies curves and tracks at the new time, sends markers, then runs and ends clips. The
 * track copies are made on first need and outlast a stop, while the running clips belong to a
 * single play. Callbacks may seek or stop at any point; both set m_hasJumped, on which the frame
 * breaks off.
 */
#include "engine/animation/TimelinePlayer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void TimelinePlayer::Describe(TypeBuilder<TimelinePlayer>& type)
{
    type.Field<&TimelinePlayer::m_asset>("asset", Optional)
        .Field<&TimelinePlayer::m_ownTimeline>("timeline")
        .Field<&TimelinePlayer::m_bindings>("bindings")
        .Field<&TimelinePlayer::playsOnEnable>("playOnEnable")
        .Field<&TimelinePlayer::holdsAtEnd>("hold")
        .Field<&TimelinePlayer::usesUnscaledTime>("unscaledTime")
        .Method<&TimelinePlayer::Play>()
        .Method<&TimelinePlayer::Stop>();
}

void TimelinePlayer::Play()
{
    if (m_state == PlayState::Playing)
        return;
    m_state = PlayState::Playing;
    // A paused play still has its clips, so going on with it builds nothing anew.
    if (!m_hasPlay)
        BeginPlay();
    Played.RaiseGuarded(*this);
}

void TimelinePlayer::Stop()
{
    m_state = PlayState::Paused;
    // The flag and the clips are taken out before any callback runs, so a Stop from within
    // OnClipEnd finds nothing to end and raises no second Stopped.
    const bool hadPlay = std::exchange(m_hasPlay, false);
    for (RunningClip& clip : std::exchange(m_clips, {})) {
        if (clip.isInside)
            Guarded([&] { clip.behaviour->OnClipEnd(*this); });
        Retire(std::move(clip.behaviour));
    }
    SetTime(0);
    if (hadPlay)
        Stopped.RaiseGuarded(*this);
}

void TimelinePlayer::SetTime(double seconds)
{
    m_time = std::max(0.0, seconds);
    m_hasJumped = true;
}

double TimelinePlayer::Length()
{
    MakeTracks();
    double length = GetTimeline().length;
    for (const auto& track : m_tracks) {
        // A clip can outlast the timeline's own length: with length 4, a clip at 3 lasting 2 makes
        // it 5.
        for (const TimelineClip& clip : track->clips)
            length = std::max(length, clip.End());
    }
    return length;
}

void TimelinePlayer::Evaluate()
{
    MakeTracks();
    GetTimeline().Apply(GetSceneObject(), static_cast<float>(m_time));
    // Goes by index because OnEvaluate may change the asset, which empties m_tracks during the
    // loop.
    for (size_t i = 0; i < m_tracks.size(); ++i) {
        if (!m_tracks[i]->isMuted)
            m_tracks[i]->OnEvaluate(*this);
    }
}

void TimelinePlayer::SetAsset(Ref<TimelineAsset> asset)
{
    Stop();
    m_asset = std::move(asset);
    // With the list empty, the next MakeTracks copies from the new asset.
    for (auto& track : std::exchange(m_tracks, {}))
        Retire(std::move(track));
}

std::vector<Ref<TimelineTrack>> TimelinePlayer::Tracks()
{
    MakeTracks();
    std::vector<Ref<TimelineTrack>> tracks;
    for (const auto& track : m_tracks)
        tracks.emplace_back(track.get());
    return tracks;
}

void TimelinePlayer::OnEnable()
{
    Frame::On(FramePhase::Animation) += {this, &TimelinePlayer::OnFrame};
    if (playsOnEnable && !m_isAwaitingStart)
        Play();
}

/// The first play waits until now, so that the object's other components can bind tracks or call it off.
void TimelinePlayer::OnStart()
{
    m_isAwaitingStart = false;
    if (playsOnEnable)
        Play();
}

void TimelinePlayer::OnDisable()
{
    Frame::On(FramePhase::Animation) -= {this, &TimelinePlayer::OnFrame};
    Stop();
}

void TimelinePlayer::OnFrame()
{
    if (m_state != PlayState::Playing)
        return;
    const double length = Length();
    // Markers are sent for the span after `from` up to and including the new time, so one at 2.0
    // is not repeated by the frame that starts there. After a jump, `from` moves just below the
    // time so that a marker exactly there is sent too.
    const double from = std::exchange(m_hasJumped, false) ? std::nextafter(m_time, -1.0) : m_time;
    // A negative speed counts as 0; there is no playing backwards.
    const double step = std::max(0.0, speed) * (usesUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    double until = std::min(m_time + step, length);
    if (!StartClips(until))
        return;
    m_time = until;
    Evaluate();
    // Speed 0 at the end neither loops nor stops, so a clip can hold the timeline there.
    if (m_hasJumped || !SendMarkers(from) || !RunClips() || m_time < length || speed == 0)
        return;
    // Counts as a jump, so the next frame also sends markers at 0. Any time beyond the length is
    // dropped.
    if (GetTimeline().loops)
        SetTime(0);
    else if (!holdsAtEnd)
        Stop();
}

const Timeline& TimelinePlayer::GetTimeline() const
{
    return m_asset ? *m_asset : m_ownTimeline;
}

void TimelinePlayer::MakeTracks()
{
    if (!m_tracks.empty())
        return;
    for (const Prototype<TimelineTrack>& prototype : GetTimeline().tracks) {
        TimelineTrack& track = *m_tracks.emplace_back(prototype.Make());
        // The player's binding replaces the authored one, and tracks of the same name share it.
        if (const auto bound = m_bindings.find(track.name); bound != m_bindings.end())
            track.binding = bound->second;
    }
}

void TimelinePlayer::BeginPlay()
{
    m_hasPlay = true;
    // A speed set before a new play is lost, but the callbacks below can still change it.
    speed = 1;
    for (const Ref<TimelineTrack>& track : Tracks()) {
        if (track->isMuted)
            continue;
        track->OnBuild(*this);
        for (const TimelineClip& clip : track->clips) {
            if (auto behaviour = clip.asset ? clip.asset->CreateBehaviour() : nullptr) {
                behaviour->OnCreate(*this);
                m_clips.push_back({clip.start, clip.End(), std::move(behaviour)});
            }
        }
    }
    // StartClips moves the time forward from start to start and so needs this order. Clips that
    // start together keep the order of their tracks.
    std::ranges::stable_sort(m_clips, {}, &RunningClip::start);
}

bool TimelinePlayer::StartClips(double& until)
{
    for (RunningClip& clip : m_clips) {
        // A step from 1 to 4 still starts a clip from 2 to 3, since its end lies after the old
        // time. RunClips then gives it one frame and ends it.
        if (clip.isInside || clip.start > until || clip.end <= m_time)
            continue;
        clip.isInside = true;
        m_time = std::max(m_time, clip.start);
        Guarded([&] { clip.behaviour->OnClipStart(*this, clip.end - clip.start); });
        // OnFrame cleared the flag, so a callback has set it. Stop empties m_clips, so the loop
        // must not go on.
        if (m_hasJumped)
            return false;
        // Cuts the step short: if a clip at 2 holds a step from 1 to 4, one at 2.5 does not start.
        if (speed == 0)
            until = m_time;
    }
    return true;
}

bool TimelinePlayer::SendMarkers(double from)
{
    for (const ClipEvent& marker : GetTimeline().events) {
        if (marker.time > from && marker.time <= m_time)
            marker.Send(GetSceneObject());
        if (m_hasJumped)
            return false;
    }
    return true;
}

bool TimelinePlayer::RunClips()
{
    for (RunningClip& clip : m_clips) {
        if (!clip.isInside)
            continue;
        Guarded([&] { clip.behaviour->OnClipFrame(*this); });
        // The flag is tested first because after a Stop in OnClipFrame `clip` no longer exists.
        // The time can lie before the start after a jump back.
        if (!m_hasJumped && (m_time < clip.start || m_time >= clip.end)) {
            // Cleared before the callback, so that a Stop in OnClipEnd does not end this clip
            // twice.
            clip.isInside = false;
            Guarded([&] { clip.behaviour->OnClipEnd(*this); });
        }
        if (m_hasJumped)
            return false;
    }
    return true;
}

} // namespace Engine
