#pragma once

#include "engine/base/DateTime.h"
#include "ui/screens/UIViewController.h"

namespace Tavro {

class RaidManager;
class Spinner;
class UIButton;
struct StartCombatResult;

/// A screen between two floors that starts the next floor at its time, unless the player first goes to the waiting
/// lobby, which then starts it. Shortly before the start the lobby button stops taking taps.
class RaidNextFloorViewControllerBase : public UIViewController {
public:
    static void Describe(TypeBuilder<RaidNextFloorViewControllerBase>& type);

    void OnContinueTapped();
    bool CanStartNextFloor() const { return m_canStartNextFloor; }
    DateTime LobbyButtonDisabledTime() const { return m_lobbyButtonDisabledTime; }

protected:
    /// The start of the next floor, and how long before it the lobby button is disabled.
    void SetNextLevelStartTime(DateTime nextLevelStartTime, Duration lobbyButtonLeadTime);
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void OnUpdate() override;

    DateTime m_nextLevelStartTime;
    Ref<RaidManager> m_raidManager;

private:
    void StartNextFloor();
    void OnNextFloorStarted(const StartCombatResult& result);

    std::string m_failedEnterRaidTextID = "ID_RAID_LOBBY_ERROR_RAID_NOT_FOUND";
    bool m_canStartNextFloor = true;
    DateTime m_lobbyButtonDisabledTime;
    Ref<UIButton> m_continueButton;
    Ref<Spinner> m_spinner;
};

} // namespace Tavro
