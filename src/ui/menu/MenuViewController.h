#pragma once

#include "ui/menu/MenuSettings.h"
#include "ui/screens/UIViewController.h"

#include <map>

namespace Engine {
class Animator;
}

namespace Nerin {
class UITextView;
}

namespace Tavro {

class IGlobalGameFeatureGateSettings;
class INewsManager;
class ISocialWebManager;
class MenuItemView;
class INewsArticleView;
class UIButton;

/// The full-screen list of the game's sections, each opening its screen unless its feature is switched off, with
/// the latest news article and a button to the shop's offers.
class MenuViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<MenuViewController>& type);

    /// Plays the closing animation first.
    void Dismiss() override;
    void PresentNewsFeed();

private:
    void ViewDidLoad() override;
    void ConfigureViews() override;
    void OnItemDidTap(const Ref<MenuItemView>& view);
    bool IsViewDisabled(UIMenuName name);
    void OnOfferDidTap();
    void Present(const UIMenuItem& item);
    Routine DismissAfterDelay();

    std::vector<Ref<MenuItemView>> m_menuItemViews;
    Ref<UIButton> m_offerButton;
    Ref<Animator> m_animator;
    std::string m_closeAnimationTrigger;
    float m_dismissDelaySeconds = 0.5f; ///< Real time between the closing trigger and the dismissal.
    Ref<Nerin::UITextView> m_newsBodyTextView;
    Ref<INewsArticleView> m_newsArticleProvider;
    std::string m_guildsDisabledTitle = "ID_MODAL_TITLE_DISABLE_GUILDS";
    std::string m_guildsDisabledDescription = "ID_MODAL_DESCRIPTION_DISABLE_GUILDS";
    std::string m_shopDisabledTitle = "ID_MODAL_TITLE_DISABLE_SHOP";
    std::string m_shopDisabledDescription = "ID_MODAL_DESCRIPTION_DISABLE_SHOP";
    std::string m_tollakDisabledTitle = "ID_MODAL_TITLE_DISABLE_TOLLAK";
    std::string m_tollakDisabledDescription = "ID_MODAL_DESCRIPTION_DISABLE_TOLLAK";
    Ref<MenuSettings> m_menuSettings;

    Ref<IGlobalGameFeatureGateSettings> m_featureGateSettings;
    Ref<INewsManager> m_newsManager;
    Ref<ISocialWebManager> m_socialWebManager;
    std::map<UIMenuName, UIMenuItem> m_cachedMenuItems;
};

} // namespace Tavro
