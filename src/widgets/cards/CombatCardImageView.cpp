/*
 * Hands a card's display data to the base view's asynchronous image loading, together with the
 * injected whole-card archive, which may be absent.
 */
#include "widgets/cards/CombatCardImageView.h"

#include "engine/reflect/TypeBuilder.h"
#include "widgets/cards/CombatCardComposableImageAssetArchive.h"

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
