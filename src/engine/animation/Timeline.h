#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Prototype.h"
#include "engine/scene/Asset.h"

namespace Engine {

class TimelinePlayer;

/// What a clip does during one play of its timeline. A clip that a step passes over is still begun and ended.
class ClipBehaviour : public virtual Object {
public:
    virtual void OnCreate(TimelinePlayer&) {}
    /// The player's time is the clip's start, unless it was set to somewhere within. Setting the speed to 0
    /// holds it there.
    virtual void OnClipStart(TimelinePlayer&, double /*duration*/) {}
    virtual void OnClipFrame(TimelinePlayer&) {}
    virtual void OnClipEnd(TimelinePlayer&) {}
};

/// The authored side of a clip.
class ClipAsset : public virtual Object {
public:
    virtual std::unique_ptr<ClipBehaviour> CreateBehaviour() = 0;
    /// For a clip that gives none.
    virtual double DefaultDuration() const { return 1; }
};

/// A stretch of a track, in seconds.
struct TimelineClip {
    static void Describe(TypeBuilder<TimelineClip>& type);

    double End() const { return start + duration.value_or(asset ? asset->DefaultDuration() : 1); }

    double start = 0;
    std::optional<double> duration;
    std::shared_ptr<ClipAsset> asset; ///< Made from the authored one for each copy of the track.

private:
    friend class TimelineTrack;

    Prototype<ClipAsset> m_prototype;
};

/// A row of clips, which a player can bind an object to. Each player has copies of its own.
class TimelineTrack : public virtual Object {
public:
    static void Describe(TypeBuilder<TimelineTrack>& type);

    /// What it wants bound, if anything.
    virtual const Type* TargetType() const { return nullptr; }
    /// When a play begins, before the clips' behaviours are made.
    virtual void OnBuild(TimelinePlayer&) {}
    virtual void OnEvaluate(TimelinePlayer&) {}

    std::string name;
    bool isMuted = false;
    Ref<Object> binding;
    std::vector<TimelineClip> clips;

private:
    void MakeClipAssets();
};

/// Keeps the bound scene object active during its clips, and only then.
class ActivationTrack final : public TimelineTrack {
public:
    static void Describe(TypeBuilder<ActivationTrack>& type);

    const Type* TargetType() const override;
    void OnEvaluate(TimelinePlayer& player) override;
};

/// Curves and events (its markers) for the player's object, and tracks.
struct Timeline : AnimationClip {
    static void Describe(TypeBuilder<Timeline>& type);

    std::vector<Prototype<TimelineTrack>> tracks;
};

/// A timeline that several players share.
class TimelineAsset final : public Asset, public Timeline {
public:
    static void Describe(TypeBuilder<TimelineAsset>& type);
};

} // namespace Engine
