/*
 * Picks a random safety message for the screen and passes the player's tap on to the callback
 * stored by Prepare. The tap handler is attached on load and detached on unload.
 */
#include "account/safety/SafetyReminderViewController.h"

#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "ui/controls/UIButton.h"
#include "ui/views/UILocalizedTextView.h"

namespace Tavro {

using Self = SafetyReminderViewController;

void SafetyReminderViewController::Describe(TypeBuilder<SafetyReminderViewController>& type)
{
    type.Field<&Self::m_safetyMessageText>().Field<&Self::m_safetyMessages>(Optional).Field<&Self::m_acknowledgeButton>(
        Optional);
}

void SafetyReminderViewController::ConfigureViews()
{
    // Pick needs something to choose from; with an empty list the text view keeps what it has.
    if (m_safetyMessages.empty())
        return;
    m_shownMessage = SharedRandom().Pick(m_safetyMessages);
    m_safetyMessageText->SetText(m_shownMessage);
}

void SafetyReminderViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    if (m_acknowledgeButton)
        m_acknowledgeButton->OnTap() += {this, &Self::OnAcknowledge};
}

void SafetyReminderViewController::ViewWillUnload()
{
    if (m_acknowledgeButton)
        m_acknowledgeButton->OnTap() -= {this, &Self::OnAcknowledge};
    UIViewController::ViewWillUnload();
}

void SafetyReminderViewController::OnAcknowledge()
{
    // The callback runs before the dismissal, so the acknowledgement is recorded by the time the
    // screen starts to close.
    if (m_onAcknowledged)
        m_onAcknowledged();
    Dismiss();
}

} // namespace Tavro
