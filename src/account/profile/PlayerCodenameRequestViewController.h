#pragma once

#include "signals/ISignalListener.h"
#include "signals/PlayerSignals.h"
#include "ui/screens/UIViewController.h"

#include <optional>

namespace Engine {
class RectTransform;
class TextField;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Tavro {

class IFTUEState;
class IPlayerManager;
class ISocialSettings;
class ITelemetryManager;
class UIButton;

/// Where the player chooses or changes the codename that others see: typed, or drawn at random.
class PlayerCodenameRequestViewController final : public UIViewController,
                                                  public ISignalListener<CodenameDidChangeSignal>,
                                                  public ISignalListener<CodenameChangeDidFailSignal> {
public:
    static void Describe(TypeBuilder<PlayerCodenameRequestViewController>& type);

    /// A first choice without a codename, a change with one.
    void ConfigureData(const std::optional<std::string>& currentCodename);
    void ConfigureInitialCodename();
    void OnRefreshCodenameDidTap();
    void OnChangeCodenameDidConfirm();
    void EnableConfirmButton(bool isEnabled);
    void BackDismiss() override;

    /// The five characters that markup reads are written as their entities.
    static std::string EscapeForMarkup(std::string_view text);

    void OnSignalFired(const CodenameDidChangeSignal& signal) override;
    void OnSignalFired(const CodenameChangeDidFailSignal& signal) override;

private:
    void ViewDidLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnUpdate() override;
    void OnInputChanged(const std::string& text);
    void UpdateCharacterLimit();

    int32_t m_refreshCount = 0;
    Ref<TextField> m_inputField;
    Ref<Nerin::UITextView> m_characterLimitTextView;
    Ref<Nerin::UITextView> m_descriptionTextView;
    Ref<RectTransform> m_rectRefreshButton;
    Ref<UIButton> m_codenameConfirmButton;
    Ref<UIButton> m_dismissButton;
    float m_refreshButtonRotateSpeed = 1; ///< Degrees a frame.

    Ref<IPlayerManager> m_playerManager;
    Ref<ISocialSettings> m_socialSettings;
    Ref<ITelemetryManager> m_telemetryManager;
    Ref<IFTUEState> m_ftueManager;
    bool m_isConfigured = false;
};

} // namespace Tavro
