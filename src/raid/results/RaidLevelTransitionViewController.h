#pragma once

#include "engine/base/DateTime.h"
#include "foundation/tarrow/easing/Ease.h"
#include "foundation/tarrow/scene/AnimatorHandles.h"
#include "ui/screens/UIViewController.h"

namespace Tavro {

class RaidCharacterScrollView;
class RaidLevelScrollView;
class RaidManager;
class Spinner;
class TimerView;
class UIButton;
struct StartCombatResult;

/// Between two floors of a raid: the won floor is stamped, the list moves on to the next enemy, and a countdown runs
/// to the next fight, which starts here unless the player goes to the lobby first.
class RaidLevelTransitionViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<RaidLevelTransitionViewController>& type);

    void Prepare(DateTime nextLevelStartTime);
    void OnContinueTapped();
    bool CanStartNextFloor() const { return m_canStartNextFloor; }

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnUpdate() override;

private:
    Routine PlayTransition();
    void StartNextFloor();
    void OnNextFloorStarted(const StartCombatResult& result);

    float m_preTransitionWaitTimeSeconds = 1;
    float m_stampWaitTimeSeconds = 1;
    float m_scrollTimeSeconds = 1;
    Tarrow::EaseType m_scrollEaseType = Tarrow::EaseType::QuadraticInOut;
    Tarrow::AnimatorTriggerHandle m_upNextTrigger = "UpNext";
    float m_lobbyButtonDisableOffsetSeconds = 0.5f;
    std::string m_failedEnterRaidTextID = "ID_RAID_LOBBY_ERROR_RAID_NOT_FOUND";
    bool m_canStartNextFloor = true;
    DateTime m_nextLevelStartTime;
    DateTime m_lobbyButtonDisabledTime;
    Ref<RaidLevelScrollView> m_levelsView;
    Ref<RaidCharacterScrollView> m_enemyScrollView;
    Ref<TimerView> m_timerView;
    Ref<Engine::Animator> m_animator;
    Ref<UIButton> m_continueButton;
    Ref<Spinner> m_spinner;
    Ref<RaidManager> m_raidManager;
};

} // namespace Tavro
