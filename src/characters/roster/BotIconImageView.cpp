/*
 * Describes a view type that registers no members of its own.
 */
#include "characters/roster/BotIconImageView.h"

namespace Tavro {

void BotIconImageView::Describe(TypeBuilder<BotIconImageView>& type)
{
    type.NoMembers();
}

} // namespace Tavro
