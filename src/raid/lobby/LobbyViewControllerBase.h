/*
 * Gives lobby screens a common frame: the base owns the lobby, the cells, the polling and the
 * countdown, and derived screens fill in the hooks. EventStartTime and Settings must come from the
 * derived screen, while the other hooks have defaults that do nothing, show everyone or give no
 * expiry. PollLobby and SendEmote default to requests on the matchmaking manager. A lobby enters
 * through Prepare first and through UpdateLobby after that.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "foundation/tarrow/Timer.h"
#include "protocol/emote/EmoteFwd.h"
#include "raid/api/RaidSignals.h"
#include "raid/api/matchmaking/MatchmakingResultsFwd.h"
#include "raid/lobby/LobbyPlayerInfoCell.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

#include <memory>
#include <optional>

namespace Tavro {

class IGlobalGameFeatureGateSettings;
class ILobby;
class LobbyCodeUIView;
class MatchmakingManager;
class TimerView;
class UIButton;
class UIViewFactory;

/// A lobby as its members see it: the players with their robots, health and ready marks, the countdown to the start,
/// the player count and code, and the owner's controls. It keeps the lobby fresh by polling, and a derived screen says
/// when the lobby starts and expires and what happens then.
class LobbyViewControllerBase : public UIViewController, public ISignalListener<LobbyDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<LobbyViewControllerBase>& type);

    void OnSignalFired(const LobbyDidUpdateSignal& signal) override;

    void Prepare(std::shared_ptr<ILobby> lobby);
    void UpdateLobby(std::shared_ptr<ILobby> lobby);
    void OnGetLobbyResult(const GetLobbyResult& result);
    virtual void OnLeaveLobbyTapped();
    void OnMakePublicTapped();
    void SetLobbyPublic();
    void OnReadyTapped(const LobbyPlayer& player);
    void OnInvitePlayerTapped();
    void OnSendEmoteTapped(const LobbyPlayer& player, Protos::Emote::EmoteType emote);
    void ShowEmote(const EmoteLogEntry& entry);

    const std::shared_ptr<ILobby>& Lobby() const { return m_lobby; }
    const Engine::OrderedMap<std::string, Ref<LobbyPlayerInfoCell>>& LobbyPlayerCells() const
    {
        return m_lobbyPlayerCells;
    }

protected:
    // OnUpdate asks again on each call until the start or expiry, so the answer may change while
    // the screen is open; nullopt means no countdown for now.
    virtual std::optional<DateTime> EventStartTime() const = 0;
    virtual std::optional<DateTime> EventExpirationTime() const { return std::nullopt; }
    virtual LobbyUISettings Settings() const = 0;
    virtual void OnStartEvent() {}
    virtual void OnEventExpired() {}
    // A player turned away here gets no new row but still counts in the player and ready totals.
    virtual bool ShouldShowPlayer(const LobbyPlayer&) const { return true; }
    virtual void OnPlayerInfoCellUpdated(LobbyPlayerInfoCell&) {}
    virtual void OnCountdownStarted() {}
    virtual void OnPlayerTapped(const LobbyPlayer&) {}
    virtual void OnEditLoadoutTapped(const LobbyPlayer&) {}
    virtual void OnLobbyUpdated(const std::shared_ptr<ILobby>&) {}
    // An override has to end in OnGetLobbyResult or RestartPollTimer, since OnUpdate stops the
    // timer before this call and no further poll goes out until it is started again.
    virtual void PollLobby();
    virtual void SendEmote(Protos::Emote::EmoteType emote, const std::string& receiverCodename);

    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnUpdate() override;

    /// The next poll follows the interval from now.
    void RestartPollTimer() { m_getLobbyTimer.Start(); }

    Ref<MatchmakingManager> m_matchmakingManager;
    Ref<IPlayerManager> m_playerManager;
    float m_getLobbyFrequencySeconds = 5;

private:
    void InitializePlayerCell(LobbyPlayerInfoCell& cell, const LobbyPlayer& player);
    void UpdateLobbyPlayers();
    void UpdateEmotes();
    void ShowErrorToast(std::string_view resultName);
    void OnSetLobbyPublicResult(const SetLobbyPublicResult& result);
    void OnSetPlayerReadyResult(const SetLobbyPlayerReadyResult& result);

    std::shared_ptr<ILobby> m_lobby;
    Ref<Engine::Transform> m_listRootRectTransform;
    Ref<TimerView> m_countdownTimer;
    Ref<Nerin::UITextView> m_playerCountTextView;
    std::string m_playerLobbyCountStringID = "ID_LOBBY_PLAYER_COUNT";
    Ref<Nerin::UIView> m_readyPlayerGroup;
    Ref<Nerin::UITextView> m_readyPlayerCountTextView;
    std::string m_readyPlayerCountStringID = "ID_LOBBY_READY_COUNT_FORMAT";
    Ref<LobbyCodeUIView> m_lobbyCodeView;
    Ref<UIButton> m_makePublicButton;
    Ref<Nerin::UIView> m_invitePlayerGroup;
    Ref<UIButton> m_invitePlayerButton;
    std::string m_confirmChangeToPublicTitleID = "ID_LOBBY_MAKE_PUBLIC_CONFIRM_TITLE";
    std::string m_confirmChangeToPublicDescID = "ID_LOBBY_MAKE_PUBLIC_CONFIRM_DESC";
    std::string m_socialDisabledTitle = "ID_MODAL_TITLE_DISABLE_SOCIAL";
    std::string m_socialDisabledDescription = "ID_MODAL_DESCRIPTION_DISABLE_SOCIAL";
    // The layout's own cell for the local player, null where the layout has none. ConfigureViews
    // enters it in the map under the local codename, and UpdateLobbyPlayers neither destroys nor
    // erases it.
    Ref<LobbyPlayerInfoCell> m_localPlayerInfo;
    Ref<UIViewFactory> m_viewFactory;
    Ref<IGlobalGameFeatureGateSettings> m_gameFeatureGateSettings;
    // Unscaled, so the game's time scale does not stretch the poll interval.
    Tarrow::Timer m_getLobbyTimer{Tarrow::TimeScale::Unscaled};
    // Keyed by codename, which is the player's Name and also what emote entries carry for sender
    // and receiver.
    Engine::OrderedMap<std::string, Ref<LobbyPlayerInfoCell>> m_lobbyPlayerCells;
    // Scratch list of UpdateLobbyPlayers, empty again when that method is done.
    std::vector<std::string> m_tempPlayersToRemove;
    bool m_isEventStarting = false;
    bool m_isEventExpired = false;
    // Starts below zero so that an emote with id 0 still counts as new.
    int64_t m_lastEmoteID = -1;
};

} // namespace Tavro
