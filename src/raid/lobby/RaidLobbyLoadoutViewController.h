/*
 * Joins the shared loadout screen with the raid lobby's screen interface and adds the state for a
 * countdown, which ConfigureViews sets up and OnUpdate keeps in step with the lobby.
 */
#pragma once

#include "raid/api/screens/IRaidScreens.h"
#include "widgets/loadout/CharacterLoadoutViewControllerBase.h"
#include "widgets/loadout/LoadoutViewController_V2.h"

namespace Tavro {

class IMatchmakingManager;
class TimerView;

/// A robot's loadout for the raid lobby, with the lobby's countdown: confirming takes that robot into the lobby.
class RaidLobbyLoadoutViewController final : public CharacterLoadoutViewControllerBase, public IRaidLobbyLoadoutScreen {
public:
    static void Describe(TypeBuilder<RaidLobbyLoadoutViewController>& type);

    void Prepare(LobbyStartTimeFunc getLobbyStartTimeFunc, Protos::Common::Character initialCharacter,
                 Callback<void(Protos::Common::Character)> onLoadoutChanged) override;

protected:
    void ConfigureViews() override;
    void OnConfirmLoadout() override;
    void OnUpdate() override;

private:
    void ShowCountdown(DateTime startTime);

    Ref<TimerView> m_countdownTimer;
    Ref<IMatchmakingManager> m_matchmakingManager;
    Callback<void(Protos::Common::Character)> m_onLoadoutChanged;
    LobbyStartTimeFunc m_getLobbyStartTimeFunc;
    // The start time the timer was last set to, empty while the timer is hidden; OnUpdate compares
    // each new answer with it.
    std::optional<DateTime> m_startTime;
};

} // namespace Tavro
