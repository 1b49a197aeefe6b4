/*
 * Links a toggle to a position in the dropdown's list. Taps and SetSelected both reach
 * OnValueChanged through the toggle, which reports the index when turned on and merely clears the
 * flag when turned off.
 */
#include "ui/dropdowns/UIDropdownItemView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Toggle.h"

namespace Tavro {

void UIDropdownItemView::Describe(TypeBuilder<UIDropdownItemView>& type)
{
    type.Field<&UIDropdownItemView::m_toggle>().Field<&UIDropdownItemView::m_textView>();
}

void UIDropdownItemView::OnAwake()
{
    UIView::OnAwake();
    m_toggle->ValueChanged += {this, &UIDropdownItemView::OnValueChanged};
}

void UIDropdownItemView::Configure(int index, std::string text)
{
    m_index = index;
    m_textView->SetText(std::move(text));
}

void UIDropdownItemView::SetSelected(bool isSelected)
{
    // Set here too, as the toggle reports nothing when its value stays the same.
    m_selected = isSelected;
    m_toggle->SetOn(isSelected);
}

void UIDropdownItemView::OnValueChanged(bool isOn)
{
    m_selected = isOn;
    if (isOn)
        DidSelect(m_index);
}

} // namespace Tavro
