/*
 * Fills one screen layout with either the terms of use or the privacy policy, and opens the links
 * in its message. Prepare has to run before the screen is of use: it sets the texts, shows or
 * hides the e-mail opt-in and keeps the label in which OnPointerClick looks for links. The owner
 * listens to the accept button and reads the opt-in through MarketingNotificationsAreEnabled.
 */
#include "account/terms/PrivacyAndTOSViewController.h"

#include "engine/ports/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Toggle.h"
#include "ui/controls/UIButton.h"
#include "ui/views/UILocalizedTextView.h"

namespace Tavro {

void PrivacyAndTOSViewController::Describe(TypeBuilder<PrivacyAndTOSViewController>& type)
{
    type.Field<&PrivacyAndTOSViewController::m_acceptButton>()
        .Field<&PrivacyAndTOSViewController::m_titleText>()
        .Field<&PrivacyAndTOSViewController::m_messageText>()
        .Field<&PrivacyAndTOSViewController::m_buttonText>()
        .Field<&PrivacyAndTOSViewController::m_emailNotificationToggle>()
        .Field<&PrivacyAndTOSViewController::m_tosLink>()
        .Field<&PrivacyAndTOSViewController::m_privacyLink>()
        .Field<&PrivacyAndTOSViewController::m_emailNotificationPromptID>()
        .Field<&PrivacyAndTOSViewController::m_emailNotificationTextView>();
}

void PrivacyAndTOSViewController::Prepare(const std::string& title, const std::string& message,
                                          const std::string& buttonText, bool isTosVersion)
{
    m_titleText->SetText(title);
    m_messageText->SetText(message);
    m_buttonText->SetText(buttonText);
    m_emailNotificationToggle->GetSceneObject().SetActive(isTosVersion);
    if (isTosVersion) {
        m_emailNotificationTextView->SetText(m_emailNotificationPromptID);
        // The opt-in starts off with the terms, so marketing e-mail needs the player's own tap.
        m_emailNotificationToggle->SetOnSilently(false);
    }
    Relayout();
    // Until this is set, a click on the message does nothing.
    m_renderedMessage = m_messageText->GetLabel();
}

bool PrivacyAndTOSViewController::MarketingNotificationsAreEnabled() const
{
    // A missing toggle counts as no consent.
    return m_emailNotificationToggle && m_emailNotificationToggle->IsOn();
}

void PrivacyAndTOSViewController::OnPointerClick(const PointerEvent& event)
{
    if (!m_renderedMessage)
        return;
    // An empty result equals neither name, so a click beside the links opens nothing.
    const std::optional<std::string> link = m_renderedMessage->LinkAt(event.position);
    if (link == "tos")
        Application::OpenUrl(m_tosLink);
    else if (link == "privacy")
        Application::OpenUrl(m_privacyLink);
}

} // namespace Tavro
