#pragma once

#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class IconViewController;

/// Tells a section screen which section it shows.
struct NavigationUIData {
    Ref<UIViewController> Parent; ///< The screen that opened it.
    int MenuIndex = 0;            ///< The icon to highlight.
    std::string MenuName;         ///< A string id, as is the description.
    std::string MenuDescription;
};

/// The base of the screens that carry the icon bar and a header.
class BaseNavigationViewController : public UIViewController {
public:
    static void Describe(TypeBuilder<BaseNavigationViewController>& type);

    void Prepare(NavigationUIData data);

protected:
    void ViewWillLoad() override;
    void ConfigureViews() override { SetNavigationHeader(); }

    virtual void OnDidTapNavigationIcon(int /*index*/) {}
    virtual void SetNavigationHeader();

    Ref<IconViewController> m_iconViewController;
    Ref<SceneObject> m_menuNameContainer;
    Ref<Nerin::UITextView> m_menuNameText;
    Ref<Nerin::UITextView> m_menuNameDescriptionText;
    NavigationUIData m_data;
};

/// A section screen that leaves the icons' taps to a listener.
class GenericNavigationViewController final : public BaseNavigationViewController {
public:
    static void Describe(TypeBuilder<GenericNavigationViewController>& type);

    Event<int> OnNavigationTapped;

private:
    void OnDidTapNavigationIcon(int index) override { OnNavigationTapped(index); }
};

} // namespace Tavro
