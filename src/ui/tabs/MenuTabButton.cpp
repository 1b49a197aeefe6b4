/*
 * Stores no flag for the pip: the active state of the pip's own object is the value, so an
 * inactive parent does not make an enabled pip read as disabled.
 */
#include "ui/tabs/MenuTabButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/views/UIPipsView.h"

namespace Tavro {

void MenuTabButton::Describe(TypeBuilder<MenuTabButton>& type)
{
    type.Field<&MenuTabButton::IconImage>().Field<&MenuTabButton::UIPipView>();
}

bool MenuTabButton::PipViewEnabled() const
{
    return UIPipView->GetSceneObject().IsActiveSelf();
}

void MenuTabButton::SetPipViewEnabled(bool isEnabled)
{
    UIPipView->GetSceneObject().SetActive(isEnabled);
}

} // namespace Tavro
