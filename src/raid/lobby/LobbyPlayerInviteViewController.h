/*
 * Keeps the rows of an invite screen and, apart from them, the codenames picked. A friends signal
 * or the opening of the view starts a fetch, RebuildList replaces the rows, and the row switches
 * then change the picks through OnFriendSelectionToggled. OnInviteButtonTapped reads the picks
 * alone.
 */
#pragma once

#include "signals/ISignalListener.h"
#include "social/api/SocialSignals.h"
#include "ui/screens/UIViewController.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Engine {
class TextField;
} // namespace Engine

namespace Tavro {

class IFriend;
class ISocialService;
class LobbyPlayerInviteCell;
class MatchmakingManager;
class UIButton;
class UIViewFactory;
struct GetFriendDetailsResult;

/// The player's friends, to be searched by codename and picked, each picked one invited to the current raid lobby.
class LobbyPlayerInviteViewController final : public UIViewController,
                                              public ISignalListener<FriendsListDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<LobbyPlayerInviteViewController>& type);

    void OnSignalFired(const FriendsListDidUpdateSignal& signal) override;
    void OnInviteButtonTapped();

    const std::vector<Ref<LobbyPlayerInviteCell>>& CellViews() const { return m_cellViews; }
    const std::set<std::string>& PlayersToInvite() const { return m_playersToInvite; }

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

private:
    void RebuildList(const std::vector<std::shared_ptr<IFriend>>& friends);
    void OnFriendDetails(const GetFriendDetailsResult& result);
    void OnFriendSelectionToggled(bool isSelected, const LobbyPlayerInviteCell& cell);
    void OnSearchTextChanged(const std::string& text);
    void UpdateInviteButton();

    Ref<UIButton> m_inviteButton;
    Ref<Engine::Transform> m_playerListRootTransform;
    // May be null, since the layout need not have a search field; each use tests it first.
    Ref<Engine::TextField> m_searchField;
    Ref<MatchmakingManager> m_matchmakingManager;
    Ref<ISocialService> m_socialService;
    Ref<UIViewFactory> m_viewFactory;
    // Holds codenames because that is what InvitePlayersToLobby takes; RebuildList empties it
    // along with the rows.
    std::set<std::string> m_playersToInvite;
    std::vector<Ref<LobbyPlayerInviteCell>> m_cellViews;
};

} // namespace Tavro
