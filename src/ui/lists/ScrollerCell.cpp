/*
 * Passes taps on an optional button to RaiseTapped, and shows or hides a cell through a canvas
 * group, which OnAwake finds or adds. Before that, SetHidden has no effect and Hidden returns
 * false.
 */
#include "ui/lists/ScrollerCell.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

void ScrollerCell::Describe(TypeBuilder<ScrollerCell>& type)
{
    type.Field<&ScrollerCell::m_button>(Optional);
}

void ScrollerCell::OnAwake()
{
    if (m_button)
        m_button->OnTap() += {this, &ScrollerCell::RaiseTapped};
    m_canvasGroup = GetSceneObject().GetOrAddComponent<CanvasGroup>();
}

bool ScrollerCell::Hidden() const
{
    // Both signs are needed, so a cell that is merely faded out does not count as hidden.
    return m_canvasGroup && m_canvasGroup->Alpha() == 0 && !m_canvasGroup->IsInteractable();
}

void ScrollerCell::SetHidden(bool isHidden)
{
    if (!m_canvasGroup)
        return;
    m_canvasGroup->SetAlpha(isHidden ? 0 : 1);
    m_canvasGroup->SetInteractable(!isHidden);
    m_canvasGroup->SetBlocksInput(!isHidden);
}

} // namespace Tavro
