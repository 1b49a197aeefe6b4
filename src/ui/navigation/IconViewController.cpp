/*
 * Runs a row of icons of which one is highlighted: a tapped icon reports its index, the row moves
 * the highlight there and then tells its own listeners.
 */
#include "ui/navigation/IconViewController.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/navigation/UIIconView.h"

namespace Tavro {

void IconViewController::Describe(TypeBuilder<IconViewController>& type)
{
    type.Field<&IconViewController::m_icons>()
        .Field<&IconViewController::m_activeColorBG>()
        .Field<&IconViewController::m_activeColor>()
        .Field<&IconViewController::m_deactiveColorBG>()
        .Field<&IconViewController::m_deactiveColor>();
}

void IconViewController::ViewWillLoad()
{
    for (const Ref<UIIconView>& icon : m_icons) {
        if (icon)
            icon->OnDidTapIcon += {this, &IconViewController::DidTapIcon};
    }
    UIViewController::ViewWillLoad();
    SetActiveIcon(0);
}

void IconViewController::SetActiveIcon(int index)
{
    // The position advances on empty slots too: if the second of three slots is empty, index 2
    // still lights the third icon.
    for (int position = 0; const Ref<UIIconView>& icon : m_icons) {
        const bool isActive = position++ == index;
        if (icon && isActive)
            icon->SetActive(m_activeColorBG, m_activeColor);
        else if (icon)
            icon->SetDeactive(m_deactiveColorBG, m_deactiveColor);
    }
}

void IconViewController::DidTapIcon(int index)
{
    // The index is the icon's authored number, so it must equal the icon's place in m_icons. The
    // highlight moves first, so a listener may still set another.
    SetActiveIcon(index);
    OnDidTapNavigationIcon(index);
}

void IconViewController::BackDismiss()
{
    OnBackDismiss()();
    BackDismissRecursively();
}

} // namespace Tavro
