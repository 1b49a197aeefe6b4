/*
 * Fills a one-page alert with its texts and chooses which of its buttons show. A caller takes a
 * preparation from With or ForDisabledFeature, which runs Prepare on the alert with the captured
 * options. Later taps read their callback and persistence from those stored options. Both confirm
 * buttons lead to OnConfirm, and the cancel and dismiss buttons to OnCancel; both end in the base
 * class's Answer.
 */
#include "ui/modals/AlertModalViewController.h"

#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

void AlertModalViewController::Describe(TypeBuilder<AlertModalViewController>& type)
{
    using Self = AlertModalViewController;
    type.Field<&Self::m_cancelButton>()
        .Field<&Self::m_confirmButton>()
        .Field<&Self::m_dangerousConfirmButton>()
        .Field<&Self::m_dismissButtons>()
        .Method<&Self::OnConfirm>()
        .Method<&Self::OnCancel>();
}

Nerin::ControllerPreparation<AlertModalViewController> AlertModalViewController::With(Options options)
{
    // The lambda holds its own options, so the caller's need not outlive the call. They are const
    // inside it, so Prepare receives a copy.
    return Unowned([options = std::move(options)](AlertModalViewController& alert) { alert.Prepare(options); });
}

Nerin::ControllerPreparation<AlertModalViewController>
AlertModalViewController::ForDisabledFeature(const std::string& titleID, const std::string& descriptionID)
{
    // The ids are resolved here because Prepare shows its texts as given.
    return With({.Title = Localized(titleID),
                 .Description = Localized(descriptionID),
                 .HideCancelButton = true,
                 .ConfirmButtonText = Localized("ID_OK")});
}

void AlertModalViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_confirmButton->OnTap() += {this, &AlertModalViewController::OnConfirm};
    m_dangerousConfirmButton->OnTap() += {this, &AlertModalViewController::OnConfirm};
    m_cancelButton->OnTap() += {this, &AlertModalViewController::OnCancel};
    // Entries of this list may be empty, while the three buttons above are used unchecked and must
    // be set.
    for (const Ref<Nerin::UIButton>& button : m_dismissButtons) {
        if (button)
            button->OnTap() += {this, &AlertModalViewController::OnCancel};
    }
}

void AlertModalViewController::Prepare(Options options)
{
    m_options = std::move(options);
    m_titleTextView->SetText(m_options.Title);
    m_descriptionTextView->SetText(m_options.Description);
    // The dangerous confirm button keeps its template's text.
    if (!m_options.ConfirmButtonText.empty())
        m_confirmButton->SetText(m_options.ConfirmButtonText);
    if (!m_options.CancelButtonText.empty())
        m_cancelButton->SetText(m_options.CancelButtonText);

    // At most one confirm button shows. IsDangerous shows the dangerous one even if
    // HideConfirmButton is set; without IsDangerous, HideConfirmButton leaves neither.
    m_dangerousConfirmButton->GetSceneObject().SetActive(m_options.IsDangerous);
    m_confirmButton->GetSceneObject().SetActive(!m_options.IsDangerous && !m_options.HideConfirmButton);
    m_cancelButton->GetSceneObject().SetActive(!m_options.HideCancelButton);
    for (const Ref<Nerin::UIButton>& button : m_dismissButtons) {
        if (button)
            button->GetSceneObject().SetActive(!m_options.HideCancelButton);
    }
}

} // namespace Tavro
