#pragma once

#include "engine/animation/Timeline.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"

#include <map>

namespace Engine {

enum class PlayState { Paused, Playing };

/// Plays a timeline on its object. With none, a play ends on its first frame.
class TimelinePlayer final : public Component {
public:
    static void Describe(TypeBuilder<TimelinePlayer>& type);

    /// Begins a play at the current time, or goes on with a paused one.
    void Play();
    void Pause() { m_state = PlayState::Paused; }
    /// Ends the play, if there is one, and goes back to time 0. So does disabling the player.
    void Stop();
    PlayState State() const { return m_state; }

    double CurrentTime() const { return m_time; }
    /// Markers and clips that are jumped over do not run.
    void SetTime(double seconds);
    double Length();
    /// Shows the current time at once.
    void Evaluate();

    void SetAsset(Ref<TimelineAsset> asset);
    /// Its own copies, to bind and to mute before a play.
    std::vector<Ref<TimelineTrack>> Tracks();

    Event<TimelinePlayer&> Played;
    Event<TimelinePlayer&> Stopped;

    double speed = 1;
    bool playsOnEnable = false;
    bool holdsAtEnd = false; ///< Stays on the last frame and never stops by itself.
    bool usesUnscaledTime = false;

private:
    struct RunningClip {
        double start = 0;
        double end = 0;
        std::unique_ptr<ClipBehaviour> behaviour;
        bool isInside = false;
    };

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFrame();

    const Timeline& GetTimeline() const;
    void MakeTracks();
    void BeginPlay();

    // These give false once a callback has set the time or stopped the play.
    bool StartClips(double& until);
    bool SendMarkers(double from);
    bool RunClips();

    Ref<TimelineAsset> m_asset;
    Timeline m_ownTimeline;
    std::map<std::string, Ref<Object>> m_bindings; ///< By the track's name.
    std::vector<std::unique_ptr<TimelineTrack>> m_tracks;
    std::vector<RunningClip> m_clips;
    PlayState m_state = PlayState::Paused;
    double m_time = 0;
    bool m_hasPlay = false;
    bool m_isAwaitingStart = true;
    bool m_hasJumped = true; ///< What lies at the very time is still to run.
};

} // namespace Engine
