#pragma once

#include "engine/object/Event.h"
#include "inventory/rewards/Reward.h"
#include "ui/kit/UIView.h"

namespace Nerin {
class UITextView;
}

namespace Engine {
class Animator;
}

namespace Tavro {

class ICharacterLoadoutManager;
class IPlayerProgressionManager;
class ProgressBarUIView;

/// Fills the player's or the buddy robot's XP bar by what a grant gave, in base, boost and social parts. Its collect
/// animation ends in OnCollectXpCompleteEvent, which tells the presenter that the bar is done.
class XpBoostBar final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<XpBoostBar>& type);

    void Configure();
    void SetVisibility(bool isVisible);
    void SetRewards(const std::vector<Reward>& rewards);
    bool IsComplete() const { return m_isComplete; }
    /// Called by the collect animation's clip event.
    void OnCollectXpCompleteEvent();

    Event<> OnCollectXpComplete;

private:
    struct Gains {
        int64_t base = 0;
        int64_t boost = 0;
        int64_t social = 0;
        int64_t Total() const { return base + boost + social; }
    };

    Gains GainsOf(const std::vector<Reward>& rewards) const;
    void OnFillFinished();

    bool m_isRobotBar = false;
    Ref<ProgressBarUIView> m_progressBar;
    Ref<Nerin::UITextView> m_gainText;
    Ref<Animator> m_animator;
    Ref<IPlayerProgressionManager> m_progressionManager;
    Ref<ICharacterLoadoutManager> m_characterLoadoutManager;
    bool m_isComplete = false;
};

} // namespace Tavro
