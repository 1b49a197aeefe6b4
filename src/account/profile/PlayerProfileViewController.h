#pragma once

#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class IPlayerManager;

/// A small screen with the player's codename, and the way to the friends list.
class PlayerProfileViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<PlayerProfileViewController>& type);

    void ShowFriendsViewController();

private:
    void ConfigureViews() override;

    Ref<Nerin::UITextView> m_text;
    Ref<IPlayerManager> m_playerManager;
};

} // namespace Tavro
