/*
 * Runs the screen on which a codename is typed or drawn at random, then confirmed. Loading sets
 * the field's limits and subscribes to its edits; configuring chooses between the wording for a
 * first codename and for a change. Each edit refreshes the length counter and tells the narrative
 * system. Confirming escapes the text and passes it to the player manager, while the outcome
 * arrives later as one of two signals, which are turned into toasts.
 */
#include "account/profile/PlayerCodenameRequestViewController.h"

#include "account/api/ftue/IFTUEState.h"
#include "account/api/player/IPlayerManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/TextField.h"
#include "missions/api/NarrativeSignals.h"
#include "missions/api/narrative/NarrativeStoryCommand.h"
#include "protocol/sample/PlayerRpc.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "social/api/settings/ISocialSettings.h"
#include "telemetry/api/ITelemetryManager.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

namespace {

using TelemetryStep = Protos::Telemetry::TutorialTelemetryStep;
using Status = Protos::Sample::SetCodenameOutProto::Types::Status;

} // namespace

void PlayerCodenameRequestViewController::Describe(TypeBuilder<PlayerCodenameRequestViewController>& type)
{
    using Self = PlayerCodenameRequestViewController;
    // Only the refresh button's transform is optional, and OnUpdate tests it before use. The other
    // fields are dereferenced without a check, so a scene has to supply them.
    type.Field<&Self::m_inputField>()
        .Field<&Self::m_characterLimitTextView>()
        .Field<&Self::m_descriptionTextView>()
        .Field<&Self::m_rectRefreshButton>(Optional)
        .Field<&Self::m_codenameConfirmButton>()
        .Field<&Self::m_dismissButton>()
        .Field<&Self::m_refreshButtonRotateSpeed>()
        .Inject(&Self::m_playerManager)
        .Inject(&Self::m_socialSettings)
        .Inject(&Self::m_telemetryManager)
        .Inject(&Self::m_ftueManager)
        .Method<&Self::OnRefreshCodenameDidTap>()
        .Method<&Self::OnChangeCodenameDidConfirm>();
}

// Builds a new string in one pass, so the ampersand of an entity just written is not escaped
// again: a<b becomes a&lt;b. Escaping the result a second time would change it, to a&amp;lt;b, so
// apply this once to raw text. Working byte by byte is fine for UTF-8, where the bytes of a
// multi-byte character never equal one of these ASCII characters.
std::string PlayerCodenameRequestViewController::EscapeForMarkup(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        case '&':
            escaped += "&amp;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

void PlayerCodenameRequestViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    const CodenameOptions options = m_socialSettings->CodenameOptions();
    // The limit and content type are in place before the handler is attached, so setting them up
    // cannot reach OnInputChanged.
    m_inputField->SetCharacterLimit(options.MaxLength);
    m_inputField->SetContentType(options.ContentType);
    m_inputField->ValueChanged += {this, &PlayerCodenameRequestViewController::OnInputChanged};
}

void PlayerCodenameRequestViewController::ViewWillUnload()
{
    // Clear drops every handler on the field, not just the one added in ViewDidLoad.
    m_inputField->ValueChanged.Clear();
    UIViewController::ViewWillUnload();
}

void PlayerCodenameRequestViewController::ConfigureViews()
{
    // Falls back to the first-choice layout only if nobody called ConfigureData before. Without
    // this test, a layout already set up for a codename change would be overwritten.
    if (!m_isConfigured)
        ConfigureData(std::nullopt);
}

void PlayerCodenameRequestViewController::ConfigureData(const std::optional<std::string>& currentCodename)
{
    // Never set back to false, so after the first call ConfigureViews leaves the screen alone. An
    // explicit ConfigureData call still takes effect each time.
    m_isConfigured = true;
    // An empty string counts as no codename. The argument only picks the layout; the text put into
    // the field comes from the player manager.
    const bool isFirstChoice = !currentCodename || currentCodename->empty();
    if (!isFirstChoice)
        m_inputField->SetTextSilently(m_playerManager->Codename());
    m_codenameConfirmButton->SetText(Localized(isFirstChoice ? "ID_BUTTON_SET_CODENAME" : "ID_BUTTON_CODENAME_CHANGE"));
    m_descriptionTextView->SetText(Localized(m_socialSettings->CodenameOptions().DescriptionStringID));
    // Called directly so that the counter is right even for a first choice, where the field's text
    // is not touched.
    UpdateCharacterLimit();
}

void PlayerCodenameRequestViewController::ConfigureInitialCodename()
{
    m_inputField->SetText(m_playerManager->GenerateRandomCodename());
}

void PlayerCodenameRequestViewController::OnInputChanged(const std::string&)
{
    UpdateCharacterLimit();
    // Fired for each reported edit, not once for the final choice; CodenameConfirm is fired
    // separately when the change has succeeded.
    m_signalBus->Fire(NarrativeActionWasTakenSignal{NarrativeStoryCommandArgument::CodenameSelected, std::nullopt});
}

void PlayerCodenameRequestViewController::UpdateCharacterLimit()
{
    // Counts UTF-16 units of the text as typed, before escaping. With a maximum of 15, "a<b" shows
    // 3/15 although six characters are sent, and a character outside the basic plane, such as most
    // emoji, counts as two.
    m_characterLimitTextView->SetText("{0}/{1}", int32_t(Text::ToUtf16(m_inputField->GetText()).size()),
                                      m_socialSettings->CodenameOptions().MaxLength);
}

void PlayerCodenameRequestViewController::OnRefreshCodenameDidTap()
{
    if (m_ftueManager->FTUEIsActive()) {
        // Raised before it is reported, so the first tap sends "Refresh# 1". Taps outside the FTUE
        // do not count.
        ++m_refreshCount;
        m_telemetryManager->FTUETutorialActionTaken(PlayerTutorialType::CodenameSelection,
                                                    TelemetryStep::TUTORIAL_TELEMETRY_STEP_CODENAME_REFRESH,
                                                    Text::Format("Refresh# {0}", m_refreshCount));
    }
    ConfigureInitialCodename();
}

void PlayerCodenameRequestViewController::OnChangeCodenameDidConfirm()
{
    const std::string& codename = m_inputField->GetText();
    // An empty field ends the tap here, with no telemetry and no request.
    if (codename.empty())
        return;
    // Reported before the request goes out, so attempts that are refused later are counted too.
    // The telemetry text holds the codename as typed; only the request gets the escaped form.
    if (m_ftueManager->FTUEIsActive()) {
        m_telemetryManager->FTUETutorialActionTaken(PlayerTutorialType::CodenameSelection,
                                                    TelemetryStep::TUTORIAL_TELEMETRY_STEP_CODENAME_SET,
                                                    "Attempt: " + codename);
    }
    m_playerManager->SetCodename(EscapeForMarkup(codename));
}

void PlayerCodenameRequestViewController::EnableConfirmButton(bool isEnabled)
{
    // Hides the whole button object instead of greying it out. BackDismiss reads the same state,
    // so hiding the button also blocks going back.
    m_codenameConfirmButton->GetSceneObject().SetActive(isEnabled);
}

void PlayerCodenameRequestViewController::OnSignalFired(const CodenameDidChangeSignal&)
{
    m_signalBus->Fire(ShowUIToastSignal{Localized("ID_CODENAME_CHANGE_SUCCESS"), UIToastType::Success, false});
    m_signalBus->Fire(NarrativeActionWasTakenSignal{NarrativeStoryCommandArgument::CodenameConfirm, std::nullopt});
}

void PlayerCodenameRequestViewController::OnSignalFired(const CodenameChangeDidFailSignal& signal)
{
    // Starts from the general message, so a status without a text of its own still gives the
    // player an answer.
    std::string key = "ID_CODENAME_CHANGE_ERROR_UNKNOWN";
    if (signal.ErrorType == Status::ERROR_INVALID_CODENAME)
        key = "ID_CODENAME_CHANGE_ERROR_INVALID";
    else if (signal.ErrorType == Status::ERROR_TOO_MANY_CHANGES)
        key = "ID_CODENAME_CHANGE_ERROR_TOOMANY";
    m_signalBus->Fire(ShowUIToastSignal{Localized(key), UIToastType::Error, true});
}

void PlayerCodenameRequestViewController::OnUpdate()
{
    if (m_rectRefreshButton) {
        Transform& transform = m_rectRefreshButton->GetTransform();
        transform.SetLocalEulerAngles(transform.LocalEulerAngles() + Vector3{0, 0, m_refreshButtonRotateSpeed});
    }
}

// Lets the back action through only while both the dismiss and the confirm button are visible,
// counting hidden parents too. If either is hidden, the call does nothing and the screen stays.
void PlayerCodenameRequestViewController::BackDismiss()
{
    if (m_dismissButton->GetSceneObject().IsActiveInHierarchy()
        && m_codenameConfirmButton->GetSceneObject().IsActiveInHierarchy())
        UIViewController::BackDismiss();
}

} // namespace Tavro
