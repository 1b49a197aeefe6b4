/*
 * Draws one icon in colours handed in by its owner and turns a button tap into an event that
 * carries the icon's index.
 */
#include "ui/navigation/UIIconView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"

namespace Tavro {

void UIIconView::Describe(TypeBuilder<UIIconView>& type)
{
    type.Field<&UIIconView::m_button>()
        .Field<&UIIconView::m_index>()
        .Field<&UIIconView::m_blurContainer>()
        .Field<&UIIconView::m_iconBG>()
        .Field<&UIIconView::m_icon>();
}

void UIIconView::OnAwake()
{
    UIView::OnAwake();
    // m_index is read at the moment of the tap, not when subscribing.
    m_button->OnTap() += {this, [this] { OnDidTapIcon(m_index); }};
}

void UIIconView::SetLook(Color background, Color icon, bool glows)
{
    m_iconBG->SetColor(background);
    m_icon->SetColor(icon);
    m_blurContainer->SetActive(glows);
}

} // namespace Tavro
