/*
 * Registers a string-keyed image view without members of its own.
 */
#include "widgets/images/FTUEImageView.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void FTUEImageView::Describe(TypeBuilder<FTUEImageView>& type)
{
    type.NoMembers();
}

} // namespace Tavro
