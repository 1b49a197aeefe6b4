#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class AnimatorController;
class TimelineAsset;
class TimelinePlayer;
} // namespace Engine

namespace Tavro {

class CharacterModel;

/// Sits inside a companion's model and puts it into its inspect pose: the inspect animations on its animator, and
/// the inspect timeline on its player with the emote track bound to that animator.
class TinkrelInspectHelper final : public Component {
public:
    static void Describe(TypeBuilder<TinkrelInspectHelper>& type);

    void ConfigureForInspect(bool autoPlay);
    /// Plays the inspect timeline.
    void Inspect();

private:
    Ref<Engine::AnimatorController> m_inspectAnimatorController;
    Ref<Engine::TimelineAsset> m_inspectTimeline;
    Ref<CharacterModel> m_characterModel;
    Ref<Engine::TimelinePlayer> m_playableDirector;
    std::string m_animationTrackName = "Inspect Emote Track";
};

} // namespace Tavro
