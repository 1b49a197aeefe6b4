/*
 * Fills a one-button notice from a ModalIconConfig and runs the caller's action when the button is
 * tapped. Prepare copies the action out of the config, and OnConfirm starts the dismissal before
 * running it.
 */
#include "ui/modals/ModalIconViewController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/text/Label.h"
#include "ui/controls/UIButton.h"
#include "ui/icons/UIIconImageView.h"
#include "ui/views/UILocalizedTextView.h"

namespace Tavro {

void ModalIconViewController::Describe(TypeBuilder<ModalIconViewController>& type)
{
    using Self = ModalIconViewController;
    type.Field<&Self::m_title>()
        .Field<&Self::m_description>()
        .Field<&Self::m_confirm>()
        .Field<&Self::m_iconParent>()
        .Field<&Self::m_iconOverlay>()
        .Field<&Self::m_uiIconImageView>()
        .Method<&Self::OnConfirm>();
}

void ModalIconViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_confirm->OnTap() += {this, &ModalIconViewController::OnConfirm};
}

void ModalIconViewController::Prepare(const ModalIconConfig& config)
{
    m_confirm->SetText(config.ButtonText);
    m_description->SetText(config.Description);
    // Without an icon the whole parent is hidden, and the image is left untouched because there is
    // nothing to load into it.
    m_iconParent->SetActive(config.IconType != UIIconType::None);
    if (config.IconType != UIIconType::None)
        m_uiIconImageView->SetImage(config.IconType);
    // An unwanted overlay gets an empty text instead of being hidden, which also clears any text
    // set before.
    m_iconOverlay->SetText(config.ShowOverlay ? config.IconOverlayText : "");
    m_onConfirmAction = config.OnButtonClicked;
    m_title->SetText(config.Title);
}

void ModalIconViewController::OnConfirm()
{
    Dismiss();
    // The button can still be tapped during the fade.
    std::exchange(m_onConfirmAction, nullptr)();
}

} // namespace Tavro
