/*
 * Declares a table cell that keeps the invite it shows and reports taps through two events,
 * without calling any service itself.
 */
#pragma once

#include "engine/object/Event.h"
#include "ui/cells/UITableCell.h"

#include <memory>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Nerin {
class UITextView;
} // namespace Nerin

namespace Tavro {

class IFriendInvite;
class UIButton;

/// One invite of the friend-invites screen: who, and accept (incoming only) and decline or cancel.
class FriendInviteTableCell final : public UITableCell {
public:
    static void Describe(TypeBuilder<FriendInviteTableCell>& type);

    void ConfigureViews(std::shared_ptr<IFriendInvite> invite);
    void AcceptDidTap();
    void DeclineDidTap();

    // Null until ConfigureViews has been given an invite.
    const std::shared_ptr<IFriendInvite>& Invite() const { return m_invite; }

    // Carries the invite held at the time of the tap, which may be null, so handlers test it.
    Event<std::shared_ptr<IFriendInvite>> OnAccept;
    Event<std::shared_ptr<IFriendInvite>> OnDecline;

private:
    Ref<Nerin::UITextView> m_playerNameTextView;
    Ref<UIButton> m_confirmButton;
    Ref<UIButton> m_cancelButton;
    // These four are localization ids, not finished texts. They are registered as fields, and the
    // two formats take the player's codename as their argument.
    std::string m_incomingInviteFormat = "ID_FRIEND_INVITE_INCOMING_REQUEST";
    std::string m_outgoingInviteFormat = "ID_FRIEND_INVITE_OUTGOING_REQUEST";
    std::string m_incomingCancelText = "ID_BUTTON_DECLINE_FRIEND_INVITE";
    std::string m_outgoingCancelText = "ID_BUTTON_CANCEL";
    // Shared ownership keeps the invite valid for the cell after the list it came from is gone.
    std::shared_ptr<IFriendInvite> m_invite;
};

} // namespace Tavro
