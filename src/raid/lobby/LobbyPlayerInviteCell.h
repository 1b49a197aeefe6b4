#pragma once

#include "engine/reflect/AuthoredEvent.h"
#include "ui/kit/UIView.h"

#include <memory>

namespace Nerin {
class UITextView;
} // namespace Nerin

namespace Tavro {

class AvatarImageView;
class IFriend;
class UIToggle;

/// One friend on the invite screen: name, level and portrait, and the switch that picks the friend.
class LobbyPlayerInviteCell final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<LobbyPlayerInviteCell>& type);

    /// Switches the row off, telling those who listen.
    void Configure(std::shared_ptr<IFriend> friendToShow);
    void ToggleSelection();

    const std::shared_ptr<IFriend>& Friend() const { return m_friend; }
    bool IsSelected() const;
    /// The switch's own change of value.
    AuthoredEvent<bool>& OnSelectionToggled();

private:
    std::shared_ptr<IFriend> m_friend;
    Ref<UIToggle> m_selectionToggle;
    Ref<Nerin::UITextView> m_playerNameTextView;
    Ref<Nerin::UITextView> m_playerLevelTextView;
    Ref<AvatarImageView> m_playerAvatarImage;
};

} // namespace Tavro
