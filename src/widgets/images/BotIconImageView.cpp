/*
 * Registers a view that adds no members to its asynchronous image base.
 */
#include "widgets/images/BotIconImageView.h"

namespace Tavro {

void BotIconImageView::Describe(TypeBuilder<BotIconImageView>& type)
{
    type.NoMembers();
}

} // namespace Tavro
