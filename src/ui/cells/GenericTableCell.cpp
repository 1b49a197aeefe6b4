/*
 * Switches the selection marks of a list button on or off together, skipping empty entries.
 */
#include "ui/cells/GenericTableCell.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/views/UIRedDotView.h"

namespace Tavro {

void GenericTableCell::Describe(TypeBuilder<GenericTableCell>& type)
{
    type.Field<&GenericTableCell::m_toggleableObjectsForSelection>()
        .Field<&GenericTableCell::m_iconImage>()
        .Field<&GenericTableCell::m_redDotView>();
}

// Starts unselected, so marks left active in content don't show until SetSelected(true) is called.
void GenericTableCell::OnAwake()
{
    UIButton::OnAwake();
    SetSelected(false);
}

void GenericTableCell::SetSelected(bool isSelected)
{
    m_isSelected = isSelected;
    for (const Ref<SceneObject>& mark : m_toggleableObjectsForSelection) {
        if (mark)
            mark->SetActive(isSelected);
    }
}

} // namespace Tavro
