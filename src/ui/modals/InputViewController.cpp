/*
 * Runs a modal that takes one line of text and reports it after closing. Prepare stores the
 * configuration and pushes it into the views, while ViewDidLoad connects the buttons and the
 * field. Each change of the input refreshes the character counter. Confirm and close both pass
 * through Close, where the first tap wins, and only confirm hands over a callback.
 */
#include "ui/modals/InputViewController.h"

#include "core/localization/LocalizedTextMesh.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

void InputViewController::Describe(TypeBuilder<InputViewController>& type)
{
    type.Field<&InputViewController::m_inputField>()
        .Field<&InputViewController::m_inputPlaceholderText>()
        .Field<&InputViewController::m_titleTextView>()
        .Field<&InputViewController::m_characterLimitTextView>()
        .Field<&InputViewController::m_descriptionTextView>()
        .Field<&InputViewController::m_confirmButton>()
        .Field<&InputViewController::m_closeButton>();
}

void InputViewController::Prepare(InputConfiguration configuration)
{
    // Stored first, because ConfigureViews takes its values from the member.
    m_configuration = std::move(configuration);
    ConfigureViews();
}

void InputViewController::ConfigureViews()
{
    m_titleTextView->SetText(m_configuration.Title);
    m_inputField->SetCharacterLimit(m_configuration.CharacterLimit);
    m_characterLimitTextView->GetSceneObject().SetActive(m_configuration.CharacterLimit != 0);
    // Sets the counter for the starting text, even when that is empty and the SetText below is
    // skipped: with a limit of 20 it then reads 0/20.
    OnInputDidChange(m_configuration.Text);
    m_inputField->SetContentType(m_configuration.ContentType);
    if (!m_configuration.Placeholder.empty())
        m_inputPlaceholderText->SetText(m_configuration.Placeholder);
    if (!m_configuration.Text.empty())
        m_inputField->SetText(m_configuration.Text);
    if (!m_configuration.ConfirmText.empty())
        m_confirmButton->SetText(m_configuration.ConfirmText);
    m_descriptionTextView->SetText(m_configuration.Description);
    m_descriptionTextView->GetSceneObject().SetActive(!m_configuration.Description.empty());
    Relayout();
}

void InputViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    m_confirmButton->OnTap() += {this, &InputViewController::ConfirmDidClick};
    m_closeButton->OnTap() += {this, &InputViewController::CloseButtonDidClick};
    m_inputField->ValueChanged += {this, &InputViewController::OnInputDidChange};
}

void InputViewController::OnInputDidChange(const std::string& input)
{
    // With "hello" and a limit of 20 this gives 5/20. Without a limit the text is still set, but
    // ConfigureViews has hidden its view.
    m_characterLimitTextView->SetText("{0}/{1}", Text::Length(input), m_configuration.CharacterLimit);
}

void InputViewController::ConfirmDidClick()
{
    // The text is read at the tap and captured by value, so edits during the fade do not reach
    // OnConfirm.
    Close({this, [this, text = Sanitized(m_inputField->GetText())] { m_configuration.OnConfirm(text); }});
}

// The exchange sets the flag and returns its old value, so only the first call dismisses. A
// confirm tapped after close is dropped along with its callback.
void InputViewController::Close(Callback<> onClosed)
{
    // The buttons can still be tapped during the fade.
    if (!std::exchange(m_isClosing, true))
        Dismiss(true, std::move(onClosed));
}

} // namespace Tavro
