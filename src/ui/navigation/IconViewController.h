#pragma once

#include "engine/math/Color.h"
#include "ui/screens/UIViewController.h"

namespace Tavro {

class UIIconView;

/// A row of section icons, of which one is highlighted.
class IconViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<IconViewController>& type);

    /// An index outside the row highlights none.
    void SetActiveIcon(int index);
    /// Always passes the key on to the screen that holds the bar.
    void BackDismiss() override;

    Event<int> OnDidTapNavigationIcon;

private:
    void ViewWillLoad() override;
    void ConfigureViews() override {}
    void DidTapIcon(int index);

    std::vector<Ref<UIIconView>> m_icons;
    Color m_activeColorBG = Color::White();
    Color m_activeColor;
    Color m_deactiveColorBG;
    Color m_deactiveColor = Color::White();
};

} // namespace Tavro
