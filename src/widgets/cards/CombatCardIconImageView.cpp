/*
 * Hands a card's display data to the base view's asynchronous image loading, together with an icon
 * archive that is an optional field.
 */
#include "widgets/cards/CombatCardIconImageView.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void CombatCardIconImageView::Describe(TypeBuilder<CombatCardIconImageView>& type)
{
    type.Field<&CombatCardIconImageView::m_combatCardComposableIconImageAssetArchive>(Optional);
}

void CombatCardIconImageView::SetImage(const CombatCardDisplay& display)
{
    SetImageAsync(m_combatCardComposableIconImageAssetArchive, display);
}

} // namespace Tavro
