/*
 * Builds rows of friends, follows their switches and sends the picked codenames as lobby invites.
 * The friends list comes by callback, on opening and again after a friends signal, and RebuildList
 * makes the rows anew from it. It then asks for details, which OnFriendDetails writes into the
 * same rows. The set of picks follows the switches' events, and the invite button is live only
 * while that set holds a name.
 */
#include "raid/lobby/LobbyPlayerInviteViewController.h"

#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/TextField.h"
#include "raid/lobby/LobbyPlayerInviteCell.h"
#include "raid/matchmaking/MatchmakingManager.h"
#include "social/api/ISocialService.h"
#include "social/api/friends/GetFriendDetailsResult.h"
#include "social/api/friends/IFriend.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/Relayout.h"
#include "ui/screens/UIViewFactory.h"

#include <algorithm>

namespace Tavro {

using Self = LobbyPlayerInviteViewController;

void LobbyPlayerInviteViewController::Describe(TypeBuilder<LobbyPlayerInviteViewController>& type)
{
    type.Field<&Self::m_inviteButton>()
        .Field<&Self::m_playerListRootTransform>()
        .Field<&Self::m_searchField>(Optional)
        .Inject(&Self::m_matchmakingManager)
        .Inject(&Self::m_socialService)
        .Inject(&Self::m_viewFactory)
        .Method<&Self::OnInviteButtonTapped>();
}

void LobbyPlayerInviteViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_inviteButton->OnTap() += {this, &Self::OnInviteButtonTapped};
    if (m_searchField)
        m_searchField->ValueChanged += {this, &Self::OnSearchTextChanged};
}

void LobbyPlayerInviteViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_inviteButton->OnTap() -= {this, &Self::OnInviteButtonTapped};
    if (m_searchField)
        m_searchField->ValueChanged -= {this, &Self::OnSearchTextChanged};
}

void LobbyPlayerInviteViewController::ConfigureViews()
{
    // Nothing is picked before the list arrives, so the button starts off;
    // OnFriendSelectionToggled turns it on with the first pick.
    m_inviteButton->SetInteractable(false);
    m_socialService->GetFriendsList(true, {this, &Self::RebuildList});
}

void LobbyPlayerInviteViewController::OnSignalFired(const FriendsListDidUpdateSignal&)
{
    m_socialService->GetFriendsList(false, {this, &Self::RebuildList});
}

void LobbyPlayerInviteViewController::RebuildList(const std::vector<std::shared_ptr<IFriend>>& friends)
{
    for (const Ref<LobbyPlayerInviteCell>& cell : m_cellViews)
        if (cell)
            Destroy(Ref<Object>(&cell->GetSceneObject()));
    m_cellViews.clear();
    // Every new row starts switched off, so nobody stays picked whom the list does not show ticked.
    m_playersToInvite.clear();
    UpdateInviteButton();
    for (const std::shared_ptr<IFriend>& entry : friends) {
        Ref<LobbyPlayerInviteCell> cell = m_viewFactory->Create<LobbyPlayerInviteCell>(m_playerListRootTransform);
        if (!cell)
            continue;
        cell->Configure(entry);
        // The switch reports only on or off, so the lambda carries the cell along to say whose row
        // changed. It is attached after Configure, so the SetOn(false) in there does not reach
        // this screen for a new row.
        cell->OnSelectionToggled() +=
            {this, [this, cell = cell.Get()](bool isSelected) { OnFriendSelectionToggled(isSelected, *cell); }};
        m_cellViews.push_back(std::move(cell));
    }
    // New rows know nothing of a search already typed, so the field's text is applied to them
    // again.
    if (m_searchField)
        OnSearchTextChanged(m_searchField->GetText());
    m_socialService->GetFriendDetails(friends, {this, &Self::OnFriendDetails});
}

void LobbyPlayerInviteViewController::OnFriendDetails(const GetFriendDetailsResult& result)
{
    if (result.Status != GetFriendDetailsResultStatus::Success || result.Friends.empty())
        return;
    for (const std::shared_ptr<IFriend>& details : result.Friends) {
        // Rows are matched by player id and not by position, so details may come in another order
        // or for a friend without a row. Configure also switches a ticked row off, and the event
        // that follows takes its codename out of the picks.
        for (const Ref<LobbyPlayerInviteCell>& cell : m_cellViews)
            if (cell && cell->Friend() && cell->Friend()->PlayerId() == details->PlayerId())
                cell->Configure(details);
    }
    Nerin::RebuildGroupsBelow(m_playerListRootTransform->GetSceneObject());
}

void LobbyPlayerInviteViewController::OnFriendSelectionToggled(bool isSelected, const LobbyPlayerInviteCell& cell)
{
    if (!cell.Friend())
        return;
    if (isSelected)
        m_playersToInvite.insert(cell.Friend()->Codename());
    else
        m_playersToInvite.erase(cell.Friend()->Codename());
    UpdateInviteButton();
}

void LobbyPlayerInviteViewController::OnSearchTextChanged(const std::string& text)
{
    // Rows are hidden and not removed, and the picks are left alone: with Dana ticked, typing "bo"
    // hides Dana and shows Bob, and Dana is still invited.
    for (const Ref<LobbyPlayerInviteCell>& cell : m_cellViews) {
        if (!cell || !cell->Friend())
            continue;
        cell->GetSceneObject().SetActive(text.empty()
                                         || Engine::Text::ContainsIgnoreCase(cell->Friend()->Codename(), text));
    }
}

void LobbyPlayerInviteViewController::OnInviteButtonTapped()
{
    // The set gives each codename once, in sorted order. The invite goes out with an empty
    // callback, and the screen closes without waiting for an answer.
    const std::vector<std::string> codenames(m_playersToInvite.begin(), m_playersToInvite.end());
    m_matchmakingManager->InvitePlayersToLobby(codenames, {});
    Dismiss();
}

void LobbyPlayerInviteViewController::UpdateInviteButton()
{
    m_inviteButton->SetInteractable(!m_playersToInvite.empty());
}

} // namespace Tavro
