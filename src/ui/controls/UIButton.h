#pragma once

#include "core/api/audio/TavroAudioEventName.h"
#include "ui/kit/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Engine {
class Drawable;
class Image;
} // namespace Engine

namespace Tavro {

class AudioAssetManager;

enum class UIButtonStates : int32_t {
    None,
    Primary,
    Inactive,
    Collected,
    Secondary,
    ErrorOutline = 100,
    SelectedOutline,
    DisabledOverlay,
};

/// How a button looks in one state.
struct UIButtonStateConfig {
    static void Describe(TypeBuilder<UIButtonStateConfig>& type);

    void Enter() const;
    void Exit() const;

    UIButtonStates State = UIButtonStates::None;
    Ref<SceneObject> Button; ///< Shown in this state only.
    bool EnableShadow = false;
    Ref<SceneObject> Shadow;
    Ref<Image> OutlineImage;
    Color OutlineColor = Color::White();
};

/// The game's button: a label, a tap sound, a disabled look and authored visual states.
class UIButton : public Nerin::UIButton {
public:
    static void Describe(TypeBuilder<UIButton>& type);

    std::string GetText() const { return m_textView->GetText(); }
    void SetText(std::string text) { m_textView->SetText(std::move(text)); }
    const Ref<Nerin::UITextView>& TextView() const { return m_textView; }
    /// The background: what is drawn on the object that takes the taps.
    Ref<Drawable> TargetGraphic() const;

    /// Half transparent, and deaf to input with all that is inside it.
    bool Disabled() const { return m_isDisabled; }
    void SetDisabled(bool isDisabled);

    void SetAudioEvent(TavroAudioEventName eventName) { m_audioEventName = eventName; }
    virtual void PlayTapAudio();

    UIButtonStates ButtonState() const { return m_buttonState; }
    /// Does nothing for the current state.
    void SetButtonState(UIButtonStates state);
    /// Does nothing for a state that has no authored look.
    void UpdateButtonState(UIButtonStates state);
    void OnStateDidChange(UIButtonStates state) { UpdateButtonState(state); }
    /// Applies the authored state.
    void InitializeState();
    void SetPrimary() { UpdateButtonState(UIButtonStates::Primary); }
    void SetActive() { SetPrimary(); }
    void SetInactive() { UpdateButtonState(UIButtonStates::Inactive); }
    void SetCollected() { UpdateButtonState(UIButtonStates::Collected); }
    void SetSecondary() { UpdateButtonState(UIButtonStates::Secondary); }
    void SetErrorOutline() { UpdateButtonState(UIButtonStates::ErrorOutline); }
    void SetDisabledOverlay() { UpdateButtonState(UIButtonStates::DisabledOverlay); }

protected:
    void OnStart() override;

    Ref<AudioAssetManager> m_audioAssetManager;
    Ref<Nerin::UITextView> m_textView;

private:
    TavroAudioEventName m_audioEventName = TavroAudioEventName::ButtonClick;
    UIButtonStates m_buttonState = UIButtonStates::None;
    std::vector<UIButtonStateConfig> m_states;
    const UIButtonStateConfig* m_previousStateConfig = nullptr;
    bool m_isDisabled = false;
};

} // namespace Tavro
