#include "ui/kit/UIRootView.h"

#include "engine/reflect/TypeBuilder.h"

namespace Nerin {

void UIRootView::Describe(TypeBuilder<UIRootView>& type)
{
    type.NoMembers();
}

} // namespace Nerin
