#pragma once

#include "engine/base/DateTime.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class RaidLevelsView;
class RaidManager;
class Spinner;
class TimerView;
class UIButton;
struct StartCombatResult;

/// A floor won: which one, the raid's floors with those beaten, and a countdown to the next floor, which starts here
/// unless the player goes to the waiting lobby first.
class RaidVictoryViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<RaidVictoryViewController>& type);

    void Prepare(DateTime nextLevelStartTime);
    void OnContinueTapped();
    bool CanStartNextFloor() const { return m_canStartNextFloor; }
    DateTime LobbyButtonDisabledTime() const { return m_lobbyButtonDisabledTime; }

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnUpdate() override;

private:
    void StartNextFloor();
    void OnNextFloorStarted(const StartCombatResult& result);

    std::string m_levelCompleteID = "ID_RAID_VICTORY_LEVEL_COMPLETE";
    std::string m_nextLevelCountdownID = "ID_RAID_VICTORY_NEXT_LEVEL_COUNTDOWN";
    std::string m_failedEnterRaidTextID = "ID_RAID_LOBBY_ERROR_RAID_NOT_FOUND";
    int64_t m_nextLevelStartTimeOffsetMilliseconds = 500;
    bool m_canStartNextFloor = true;
    DateTime m_nextLevelStartTime;
    DateTime m_lobbyButtonDisabledTime;
    Ref<TimerView> m_timerView;
    Ref<Nerin::UITextView> m_levelCompleteText;
    Ref<Nerin::UITextView> m_nextLevelCountdownText;
    Ref<RaidLevelsView> m_raidLevelsView;
    Ref<UIButton> m_continueButton;
    Ref<Spinner> m_spinner;
    Ref<RaidManager> m_raidManager;
};

} // namespace Tavro
