/*
 * Describes the tour's list types and their fields to the reflection, and keeps a cell up to date:
 * its number goes through the cell's format, and selection switches its mark.
 */
#include "sandbox/tour/TourLists.h"

#include "ui/kit/UITextView.h"

namespace Sandbox {

void TourCell::Describe(TypeBuilder<TourCell>& type)
{
    type.Field<&TourCell::m_text>().Field<&TourCell::m_format>().Field<&TourCell::m_mark>(Optional);
}

void TourCell::Configure(const int& item)
{
    ScrollerCellViewBase::Configure(item);
    m_text->SetText(m_format, item);
}

void TourCell::OnSetSelected(bool isSelected)
{
    // Described as optional, so a template may leave it out.
    if (m_mark)
        m_mark->SetActive(isSelected);
}

void TourList::Describe(TypeBuilder<TourList>& type)
{
    type.Field<&TourList::m_cellPrefab>();
}

void TourGridRow::Describe(TypeBuilder<TourGridRow>& type)
{
    type.NoMembers();
}

void TourGrid::Describe(TypeBuilder<TourGrid>& type)
{
    type.NoMembers();
}

} // namespace Sandbox
