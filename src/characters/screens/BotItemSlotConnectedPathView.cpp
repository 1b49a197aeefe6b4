/*
 * Swaps one image between two sprites that arrive through the reflected fields, so the view keeps
 * no active flag of its own.
 */
#include "characters/screens/BotItemSlotConnectedPathView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"

namespace Tavro {

void BotItemSlotConnectedPathView::Describe(TypeBuilder<BotItemSlotConnectedPathView>& type)
{
    using Self = BotItemSlotConnectedPathView;
    type.Field<&Self::m_activeSprite>().Field<&Self::m_inactiveSprite>().Field<&Self::m_image>();
}

void BotItemSlotConnectedPathView::SetIsActive(bool isActive)
{
    m_image->SetSprite(isActive ? m_activeSprite : m_inactiveSprite);
}

} // namespace Tavro
