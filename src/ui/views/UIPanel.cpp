/*
 * Picks one of two override sprites from the interactable flag, once on waking and then whenever
 * the flag changes.
 */
#include "ui/views/UIPanel.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void UIPanel::Describe(TypeBuilder<UIPanel>& type)
{
    type.Field<&UIPanel::m_image>(Optional)
        .Field<&UIPanel::m_interactableSprite>()
        .Field<&UIPanel::m_nonInteractableSprite>()
        .Field<&UIPanel::m_isInteractable>();
}

void UIPanel::OnAwake()
{
    UIView::OnAwake();
    Configure();
}

void UIPanel::SetInteractable(bool isInteractable)
{
    // exchange stores the new value and returns the old one, so setting the same value twice
    // leaves the image alone.
    if (std::exchange(m_isInteractable, isInteractable) != isInteractable)
        Configure();
}

void UIPanel::Configure()
{
    if (m_image)
        m_image->SetOverrideSprite(m_isInteractable ? m_interactableSprite : m_nonInteractableSprite);
}

} // namespace Tavro
