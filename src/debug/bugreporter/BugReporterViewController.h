#pragma once

#include "signals/DebugSignals.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class Label;
class RawImage;
class TextField;
} // namespace Engine

namespace Nerin {
class UIView;
}

namespace Tavro {

class UIButton;
class UIToggle;

/// The bug report form: a summary, a description, whether to attach the screenshot and the console's last messages,
/// and a preview of the picture. It lies hidden over every screen until a report session opens.
class BugReporterViewController final : public UIViewController,
                                        public ISignalListener<BugReporterDidTriggerSignal>,
                                        public ISignalListener<BugReporterDidTakeScreenshotSignal>,
                                        public ISignalListener<BugReporterDidSendSignal> {
public:
    static constexpr std::string_view EMPTY_SUMMARY = "Summary can't be empty";

    static void Describe(TypeBuilder<BugReporterViewController>& type);

    void SendReport();
    void CancelReporting();
    void ToggleScreenshotPreview();

    void OnSignalFired(const BugReporterDidTriggerSignal& signal) override;
    void OnSignalFired(const BugReporterDidTakeScreenshotSignal& signal) override;
    void OnSignalFired(const BugReporterDidSendSignal& signal) override;

private:
    void ViewWillLoad() override;
    void ConfigureViews() override;

    Routine ShowNextFrame();
    void ToggleViews(bool shows);
    void SetSendCaption(const std::string& caption);

    Ref<SceneObject> m_rootView;
    Ref<RawImage> m_screenshotImage;
    Ref<Nerin::UIView> m_previewButton;
    std::vector<Ref<Nerin::UIView>> m_toggleableViews;
    Ref<RectTransform> m_contentRoot;
    Ref<TextField> m_titleInputField;
    Ref<TextField> m_descriptionInputField;
    Ref<UIToggle> m_screenshotToggle;
    Ref<UIToggle> m_consoleToggle;
    /// The send button's caption: `m_sendCaption` for a new report, `m_resendScreenshotCaption` once the issue is
    /// filed and only its screenshot is still to go.
    Ref<Label> m_sendButtonLabel;
    std::string m_sendCaption;
    std::string m_resendScreenshotCaption;
    bool m_isViewingScreenshot = false;
    bool m_isSendingReport = false;
};

} // namespace Tavro
