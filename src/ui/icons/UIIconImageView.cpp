#include "ui/icons/UIIconImageView.h"

namespace Tavro {

void UIIconAssetArchive::Describe(TypeBuilder<UIIconAssetArchive>& type)
{
    type.NoMembers();
}

void UIIconImageView::Describe(TypeBuilder<UIIconImageView>& type)
{
    type.NoMembers();
}

} // namespace Tavro
