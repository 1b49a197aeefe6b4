#pragma once

#include "foundation/tarrow/easing/Ease.h"
#include "foundation/tarrow/scene/AnimatorHandles.h"
#include "raid/api/screens/IRaidScreens.h"
#include "raid/results/RaidNextFloorViewControllerBase.h"

namespace Tavro {

class RaidCharacterScrollView;
class RaidLevelScrollView;
class TimerView;

/// Between two floors of a raid: the won floor is stamped, the list moves on to the next enemy, and a countdown runs
/// to the next fight, which starts here unless the player goes to the lobby first.
class RaidLevelTransitionViewController final : public RaidNextFloorViewControllerBase,
                                                public IRaidLevelTransitionScreen {
public:
    static void Describe(TypeBuilder<RaidLevelTransitionViewController>& type);

    void Prepare(DateTime nextLevelStartTime) override;

protected:
    void ConfigureViews() override;

private:
    Routine PlayTransition();

    float m_preTransitionWaitTimeSeconds = 1;
    float m_stampWaitTimeSeconds = 1;
    float m_scrollTimeSeconds = 1;
    Tarrow::EaseType m_scrollEaseType = Tarrow::EaseType::QuadraticInOut;
    Tarrow::AnimatorTriggerHandle m_upNextTrigger = "UpNext";
    float m_lobbyButtonDisableOffsetSeconds = 0.5f;
    Ref<RaidLevelScrollView> m_levelsView;
    Ref<RaidCharacterScrollView> m_enemyScrollView;
    Ref<TimerView> m_timerView;
    Ref<Engine::Animator> m_animator;
};

} // namespace Tavro
