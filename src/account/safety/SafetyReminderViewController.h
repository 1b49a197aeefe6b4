/*
 * Declares the safety reminder screen, which is prepared with a callback, shows one message and
 * closes on acknowledgement.
 */
#pragma once

#include "engine/object/Callback.h"
#include "ui/screens/UIViewController.h"

#include <string>
#include <vector>

namespace Tavro {

class UIButton;
class UILocalizedTextView;

/// Reminds the player to mind the street around them, with one of several messages, until they acknowledge it.
class SafetyReminderViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<SafetyReminderViewController>& type);

    // Call it before the player can tap; a later call replaces the earlier callback.
    void Prepare(Callback<> onAcknowledged) { m_onAcknowledged = std::move(onAcknowledged); }

    // Gives the chosen list entry, such as ID_SAFETY_MESSAGE_2, and is empty until one has been
    // picked.
    const std::string& ShownMessage() const { return m_shownMessage; }

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;

private:
    void ConfigureViews() override;
    void OnAcknowledge();

    Ref<UILocalizedTextView> m_safetyMessageText;
    std::vector<std::string> m_safetyMessages = {"ID_SAFETY_MESSAGE_1", "ID_SAFETY_MESSAGE_2", "ID_SAFETY_MESSAGE_3",
                                                 "ID_SAFETY_MESSAGE_4"};
    // May be absent, so it is tested before the tap handler is attached or detached.
    Ref<UIButton> m_acknowledgeButton;
    Callback<> m_onAcknowledged;
    std::string m_shownMessage;
};

} // namespace Tavro
