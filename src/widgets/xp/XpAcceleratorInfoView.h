#pragma once

#include "assets/archives/IconArchives.h"
#include "assets/views/AsyncImageViewBase.h"
#include "ui/kit/UIView.h"

namespace Nerin {
class UITextView;
}

namespace Engine {
class Image;
}

namespace Tavro {

class IPlayerManager;

/// The icon of an experience accelerator's kind.
class XpAcceleratorImageView final : public AsyncImageViewBase<XpAcceleratorIconArchive, Protos::Player::XpBoostType> {
public:
    static void Describe(TypeBuilder<XpAcceleratorImageView>& type) { type.NoMembers(); }
};

/// The panel that tells how much of the player's experience accelerator is left, and what it multiplies.
class XpAcceleratorInfoView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<XpAcceleratorInfoView>& type);

    /// Showing fills the panel from the player's accelerator; hiding leaves it as it was.
    void SetVisible(bool isVisible);
    void ToggleVisibility();

private:
    void OnAwake() override;
    void Fill();

    Ref<SceneObject> m_visibleObject;
    Ref<XpAcceleratorImageView> m_itemImageView;
    Ref<Nerin::UITextView> m_xpAcceleratorsTitleTextView;
    Ref<Nerin::UITextView> m_bonusXPRemainingTextView;
    Ref<Nerin::UITextView> m_xpBoostDescTextView;
    Ref<Nerin::UITextView> m_friendsXPBoostDescTextView;
    Ref<Image> m_xpAcceleratorFillbar;
    std::string m_xpAcceleratorsTitleID = "ID_TITLE_XP_ACCELERATORS_INFO";
    std::string m_bonusXPRemainingID = "ID_XP_ACCELERATORS_INFO_REMAINING";
    std::string m_xpBoostDescID = "ID_XP_ACCELERATORS_INFO_PLAYER_BOOST";
    std::string m_friendsXPBoostDescID = "ID_XP_ACCELERATORS_INFO_FRIENDS_BOOST";
    Ref<IPlayerManager> m_playerManager;
};

} // namespace Tavro
