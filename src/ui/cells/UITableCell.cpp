/*
 * Turns a click on the cell's own button, added if the object has none, into the DidSelect event.
 */
#include "ui/cells/UITableCell.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Button.h"

namespace Tavro {

void UITableCell::Describe(TypeBuilder<UITableCell>& type)
{
    type.NoMembers();
}

void UITableCell::OnAwake()
{
    GetSceneObject().GetOrAddComponent<Button>()->Clicked += {this, &UITableCell::OnCellDidClick};
}

} // namespace Tavro
