/*
 * Fills one row from a friend and keeps the pick in the switch alone, so reading, flipping and
 * listening to the selection all go through m_selectionToggle.
 */
#include "raid/lobby/LobbyPlayerInviteCell.h"

#include "account/api/progression/PlayerPublicData.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "social/api/friends/IFriend.h"
#include "ui/controls/UIToggle.h"
#include "ui/kit/UITextView.h"
#include "widgets/xp/AvatarImageViews.h"

namespace Tavro {

using Self = LobbyPlayerInviteCell;

void LobbyPlayerInviteCell::Describe(TypeBuilder<LobbyPlayerInviteCell>& type)
{
    type.Field<&Self::m_selectionToggle>()
        .Field<&Self::m_playerNameTextView>()
        .Field<&Self::m_playerLevelTextView>()
        .Field<&Self::m_playerAvatarImage>()
        .Method<&Self::ToggleSelection>();
}

void LobbyPlayerInviteCell::Configure(std::shared_ptr<IFriend> friendToShow)
{
    // The friend is stored before the switch goes off, so a listener told of that change already
    // finds the new friend in Friend(). A null friend leaves the row off with its old texts.
    m_friend = std::move(friendToShow);
    m_selectionToggle->SetOn(false);
    if (!m_friend)
        return;
    m_playerNameTextView->SetText(m_friend->Codename());
    // Public data can be absent; level and portrait then keep what they showed until a later
    // Configure brings it.
    if (const auto& publicData = m_friend->PublicData()) {
        m_playerLevelTextView->SetText(Localized("ID_LOBBY_PLAYER_LEVEL", {std::to_string(publicData->Level)}));
        m_playerAvatarImage->SetImage(publicData->AvatarPortrait);
    }
}

void LobbyPlayerInviteCell::ToggleSelection()
{
    m_selectionToggle->SetOn(!m_selectionToggle->IsOn());
}

bool LobbyPlayerInviteCell::IsSelected() const
{
    return m_selectionToggle->IsOn();
}

AuthoredEvent<bool>& LobbyPlayerInviteCell::OnSelectionToggled()
{
    return m_selectionToggle->ValueChanged;
}

} // namespace Tavro
