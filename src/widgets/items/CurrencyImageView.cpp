/*
 * Registers the currency icon view, which adds no members.
 */
#include "widgets/items/CurrencyImageView.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void CurrencyImageView::Describe(TypeBuilder<CurrencyImageView>& type)
{
    type.NoMembers();
}

} // namespace Tavro
