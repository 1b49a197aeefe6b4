/*
 * Drives the report form and talks to the reporter only through signals. A trigger shows the root
 * view one frame later, and the screenshot signal then brings up the picture and the form's views.
 * SendReport checks the title and fires the submit signal; the answer either closes the form or
 * leaves its texts for another try. Closing always goes through CancelReporting, which clears the
 * fields and tells the reporter to end its session.
 */
#include "debug/bugreporter/BugReporterViewController.h"

#include "debug/api/bugreporter/BugReport.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/RawImage.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/TextField.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/controls/UIToggle.h"
#include "ui/kit/UIView.h"

namespace Tavro {

namespace {

using Self = BugReporterViewController;

// Shared by the preview button and the form's views. The button's fade switches the root view off
// when it ends, so a shorter time there would cut the other fades off.
constexpr float FADE_SECONDS = 0.2f;

} // namespace

void BugReporterViewController::Describe(TypeBuilder<BugReporterViewController>& type)
{
    type.Field<&Self::m_rootView>()
        .Field<&Self::m_screenshotImage>()
        .Field<&Self::m_previewButton>()
        .Field<&Self::m_toggleableViews>()
        .Field<&Self::m_contentRoot>()
        .Field<&Self::m_titleInputField>()
        .Field<&Self::m_descriptionInputField>()
        .Field<&Self::m_screenshotToggle>()
        .Field<&Self::m_consoleToggle>()
        .Field<&Self::m_sendButtonLabel>(Optional)
        .Field<&Self::m_sendCaption>(Optional)
        .Field<&Self::m_resendScreenshotCaption>(Optional)
        .Method<&Self::SendReport>()
        .Method<&Self::CancelReporting>()
        .Method<&Self::ToggleScreenshotPreview>();
}

void BugReporterViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // The root view stays off until a trigger, and the picture and its button until a capture
    // arrives, so no empty image is shown in between.
    m_screenshotImage->GetSceneObject().SetActive(false);
    m_previewButton->SetHidden(true);
    m_rootView->SetActive(false);
}

void BugReporterViewController::ConfigureViews()
{
    ToggleViews(false);
}

void BugReporterViewController::OnSignalFired(const BugReporterDidTriggerSignal&)
{
    // A frame later, so that the capture at the end of this one shows the game without the form.
    if (GetSceneObject().IsActiveInHierarchy())
        StartRoutine(ShowNextFrame());
}

Routine BugReporterViewController::ShowNextFrame()
{
    co_await NextFrame();
    m_rootView->SetActive(true);
}

void BugReporterViewController::OnSignalFired(const BugReporterDidTakeScreenshotSignal& signal)
{
    m_screenshotImage->GetSceneObject().SetActive(true);
    m_screenshotImage->SetTexture(signal.Texture);
    m_previewButton->SetHidden(false);
    m_previewButton->SetOpacity(1);
    ToggleViews(true);
}

void BugReporterViewController::ToggleViews(bool shows)
{
    // Empty entries in the list are skipped. Showing also restores the opacity, since an earlier
    // cancel faded these same views out and they would come back invisible.
    for (const Ref<Nerin::UIView>& view : m_toggleableViews) {
        if (!view)
            continue;
        view->SetHidden(!shows);
        if (shows)
            view->SetOpacity(1);
    }
    // A routine is started only on an active object, and the layout is rebuilt only when the views
    // appear.
    if (shows && m_contentRoot && GetSceneObject().IsActiveInHierarchy())
        StartRoutine(RebuildLayout(m_contentRoot));
}

void BugReporterViewController::ToggleScreenshotPreview()
{
    // The first tap sets the flag and hides the form's views, leaving the screenshot in sight; the
    // second brings them back.
    m_isViewingScreenshot = !m_isViewingScreenshot;
    ToggleViews(!m_isViewingScreenshot);
}

void BugReporterViewController::SendReport()
{
    if (m_isSendingReport)
        return;
    std::string title = Text::Trim(m_titleInputField->GetText());
    // Trimming comes first, so a title of spaces counts as empty. The sending flag is still unset
    // here, so the tester can fill in the title and send again.
    if (title.empty()) {
        m_signalBus->Fire(ShowUIToastSignal{.Message = std::string(EMPTY_SUMMARY), .Type = UIToastType::Error});
        return;
    }
    // Set before the signal goes out: an answer arriving while Fire still runs clears the flag,
    // and setting it afterwards would lock the form.
    m_isSendingReport = true;
    m_signalBus->Fire(BugReporterDidSubmitSignal{{
        .Title = std::move(title),
        .Description = Text::Trim(m_descriptionInputField->GetText()),
        .CaptureScreenshot = m_screenshotToggle->IsOn(),
        .CaptureConsoleLogs = m_consoleToggle->IsOn(),
    }});
}

void BugReporterViewController::OnSignalFired(const BugReporterDidSendSignal& signal)
{
    m_isSendingReport = false;
    const bool succeeded = signal.Result == BugReporterSendResult::Success;
    m_signalBus->Fire(
        ShowUIToastSignal{.Message = signal.Message, .Type = succeeded ? UIToastType::Success : UIToastType::Error});
    // A failure leaves the form open with its texts. If the issue was filed, the button's caption
    // changes, because the next send only has to attach the picture.
    if (succeeded)
        CancelReporting();
    else if (signal.IssueFiled)
        SetSendCaption(m_resendScreenshotCaption);
}

void BugReporterViewController::SetSendCaption(const std::string& caption)
{
    // An empty caption leaves the label's present text, so a form without the optional captions
    // keeps its button readable.
    if (m_sendButtonLabel && !caption.empty())
        m_sendButtonLabel->SetText(caption);
}

void BugReporterViewController::CancelReporting()
{
    ToggleViews(false);
    m_titleInputField->SetText({});
    m_descriptionInputField->SetText({});
    m_screenshotImage->GetSceneObject().SetActive(false);
    // The form's backdrop goes with the last fade, or it would stay over the game and take its taps.
    m_previewButton->FadeOut(FADE_SECONDS, {this, [this] { m_rootView->SetActive(false); }});
    // The capture is the reporter's, which lets it go when the session ends.
    m_screenshotImage->SetTexture(nullptr);
    for (const Ref<Nerin::UIView>& view : m_toggleableViews)
        if (view)
            view->FadeOut(FADE_SECONDS);
    // Both flags and the caption return to their starting state, or the next session would open in
    // preview mode, refuse to send or offer to resend a picture.
    m_isViewingScreenshot = false;
    m_isSendingReport = false;
    SetSendCaption(m_sendCaption);
    // Comes after the image has dropped its texture, because the reporter answers this signal by
    // releasing that texture.
    m_signalBus->Fire<BugReporterInterfaceDidDismissSignal>();
}

} // namespace Tavro
