/*
 * Describes the main menu's entries and their button to the type system, and fills a button from
 * an entry. ConfigureView does not compare the entry's name with the button's own m_menuName, so
 * the caller has to pair them; MenuViewController does so by looking the entry up under that name.
 */
#include "ui/menu/MenuItemView.h"

#include "ui/screens/UIViewController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"

namespace Tavro {

void UIMenuItem::Describe(TypeBuilder<UIMenuItem>& type)
{
    type.Field<&UIMenuItem::Name>()
        .Field<&UIMenuItem::ReadableName>()
        .Field<&UIMenuItem::Icon>(Optional)
        .Field<&UIMenuItem::ViewController>(Optional);
}

void MenuSettings::Describe(TypeBuilder<MenuSettings>& type)
{
    type.Field<&MenuSettings::m_menuItems>();
}

void MenuItemView::Describe(TypeBuilder<MenuItemView>& type)
{
    type.Field<&MenuItemView::m_menuName>().Field<&MenuItemView::m_iconImage>(Optional);
}

void MenuItemView::ConfigureView(const UIMenuItem& item)
{
    SetText(item.ReadableName);
    if (m_iconImage)
        m_iconImage->SetSprite(item.Icon);
}

} // namespace Tavro
