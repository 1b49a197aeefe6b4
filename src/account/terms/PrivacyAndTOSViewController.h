#pragma once

#include "engine/ui/Pointers.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class Label;
class Toggle;
} // namespace Engine

namespace Tavro {

class UIButton;
class UILocalizedTextView;

/// Shows the terms of use or the privacy policy, with links to the full texts; the terms come with an opt-in to
/// marketing e-mail.
class PrivacyAndTOSViewController final : public UIViewController, public IClickHandler {
public:
    static void Describe(TypeBuilder<PrivacyAndTOSViewController>& type);

    void Prepare(const std::string& title, const std::string& message, const std::string& buttonText,
                 bool isTosVersion);

    const Ref<UIButton>& AcceptButton() const { return m_acceptButton; }
    bool MarketingNotificationsAreEnabled() const;

    /// Opens the page of the message's link under the pointer, if there is one.
    void OnPointerClick(const PointerEvent& event) override;

private:
    void ConfigureViews() override {}

    Ref<UIButton> m_acceptButton;
    Ref<UILocalizedTextView> m_titleText;
    Ref<UILocalizedTextView> m_messageText;
    Ref<UILocalizedTextView> m_buttonText;
    Ref<Toggle> m_emailNotificationToggle;
    std::string m_tosLink;
    std::string m_privacyLink;
    std::string m_emailNotificationPromptID = "ID_EMAIL_NOTIFICATION_PROMPT";
    Ref<UILocalizedTextView> m_emailNotificationTextView;
    Ref<Label> m_renderedMessage;
};

} // namespace Tavro
