/*
 * Fills a cell with one invite and passes its button taps on as events that carry that invite. The
 * direction picks the wording and decides whether the confirm button shows; the work of answering
 * the invite is left to the subscribers.
 */
#include "social/friends/FriendInviteTableCell.h"

#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "social/api/friends/IFriendInvite.h"
#include "social/api/friends/ISocializablePlayer.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

using Self = FriendInviteTableCell;

void FriendInviteTableCell::Describe(TypeBuilder<FriendInviteTableCell>& type)
{
    type.Field<&Self::m_playerNameTextView>()
        .Field<&Self::m_confirmButton>()
        .Field<&Self::m_cancelButton>()
        .Field<&Self::m_incomingInviteFormat>()
        .Field<&Self::m_outgoingInviteFormat>()
        .Field<&Self::m_incomingCancelText>()
        .Field<&Self::m_outgoingCancelText>()
        .Method<&Self::AcceptDidTap>()
        .Method<&Self::DeclineDidTap>();
}

void FriendInviteTableCell::ConfigureViews(std::shared_ptr<IFriendInvite> invite)
{
    // Stored before the test, so a null invite replaces the former one while the texts and buttons
    // stay as they were.
    m_invite = std::move(invite);
    if (!m_invite)
        return;
    const bool isIncoming = m_invite->IsIncoming();
    m_playerNameTextView->SetText(
        Localized(isIncoming ? m_incomingInviteFormat : m_outgoingInviteFormat, {m_invite->Player().Codename()}));
    // Set in both directions, so a cell that showed an outgoing invite gets its confirm button
    // back when given an incoming one.
    m_confirmButton->GetSceneObject().SetActive(isIncoming);
    // One button serves both cases: by default its id is ID_BUTTON_DECLINE_FRIEND_INVITE for an
    // incoming invite and ID_BUTTON_CANCEL for an outgoing one.
    m_cancelButton->SetText(Localized(isIncoming ? m_incomingCancelText : m_outgoingCancelText));
}

void FriendInviteTableCell::AcceptDidTap()
{
    OnAccept(m_invite);
}

void FriendInviteTableCell::DeclineDidTap()
{
    OnDecline(m_invite);
}

} // namespace Tavro
