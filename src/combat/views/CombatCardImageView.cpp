/*
 * Passes a card's display data to SetImageAsync together with the injected archive, which is
 * registered as optional and so may be empty then.
 */
#include "combat/views/CombatCardImageView.h"

#include "combat/archives/CombatCardComposableImageAssetArchive.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void CombatCardImageView::Describe(TypeBuilder<CombatCardImageView>& type)
{
    type.Inject(&CombatCardImageView::m_assetArchive, Optional);
}

void CombatCardImageView::SetImage(const CombatCardDisplay& display)
{
    SetImageAsync<CombatCardDisplay>(m_assetArchive, display);
}

} // namespace Tavro
