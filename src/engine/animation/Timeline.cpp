/*
 * Describes timelines and their tracks to the reflection system, and implements the activation
 * track. Clip assets are not described fields, so each copy of a track builds its own from the
 * prototypes once its fields are loaded.
 */
#include "engine/animation/Timeline.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void TimelineClip::Describe(TypeBuilder<TimelineClip>& type)
{
    type.Field<&TimelineClip::start>().Field<&TimelineClip::duration>().Field<&TimelineClip::m_prototype>("asset");
}

void TimelineTrack::Describe(TypeBuilder<TimelineTrack>& type)
{
    type.Field<&TimelineTrack::name>()
        .Field<&TimelineTrack::isMuted>("muted")
        .Field<&TimelineTrack::binding>(Optional)
        .Field<&TimelineTrack::clips>()
        .AfterLoad(&TimelineTrack::MakeClipAssets);
}

void TimelineTrack::MakeClipAssets()
{
    for (TimelineClip& clip : clips)
        clip.asset = clip.m_prototype ? clip.m_prototype.Make() : nullptr;
}

void ActivationTrack::Describe(TypeBuilder<ActivationTrack>& type)
{
    type.NoMembers();
}

const Type* ActivationTrack::TargetType() const
{
    return &TypeOf<SceneObject>();
}

void ActivationTrack::OnEvaluate(TimelinePlayer& player)
{
    const auto coversNow = [now = player.CurrentTime()](const TimelineClip& clip) {
        // The end is exclusive: a clip from 2 to 5 covers 2 but not 5, so of two adjoining clips
        // just one covers the seam.
        return clip.start <= now && now < clip.End();
    };
    // Without a bound scene object nothing happens; with one, a track that has no clips keeps it
    // inactive.
    if (const Ref<SceneObject> object = binding.As<SceneObject>())
        object->SetActive(std::ranges::any_of(clips, coversNow));
}

void Timeline::Describe(TypeBuilder<Timeline>& type)
{
    type.Field<&Timeline::tracks>();
}

void TimelineAsset::Describe(TypeBuilder<TimelineAsset>& type)
{
    type.NoMembers();
}

} // namespace Engine
