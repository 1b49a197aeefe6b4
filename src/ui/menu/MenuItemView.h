#pragma once

#include "ui/controls/UIButton.h"
#include "ui/menu/MenuSettings.h"

namespace Tavro {

/// An entry of the main menu: its section's name and icon.
class MenuItemView final : public UIButton {
public:
    static void Describe(TypeBuilder<MenuItemView>& type);

    UIMenuName MenuName() const { return m_menuName; }
    void ConfigureView(const UIMenuItem& item);

private:
    UIMenuName m_menuName = UIMenuName::None;
    Ref<Image> m_iconImage;
};

} // namespace Tavro
