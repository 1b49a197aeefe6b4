/*
 * Runs the button's tap sound, its disabled look and its switch between authored visual states. A
 * state change looks up the config for the new state, lets the previous config exit and the new
 * one enter, then remembers both the config and the state. The disabled look is separate: it
 * changes opacity and input, and leaves the visual state alone.
 */
#include "ui/controls/UIButton.h"

#include "core/audio/AudioAssetManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"

namespace Tavro {

namespace {

constexpr float DISABLED_OPACITY = 0.5f;

} // namespace

void UIButtonStateConfig::Describe(TypeBuilder<UIButtonStateConfig>& type)
{
    type.Field<&UIButtonStateConfig::State>()
        .Field<&UIButtonStateConfig::Button>(Optional)
        .Field<&UIButtonStateConfig::EnableShadow>()
        .Field<&UIButtonStateConfig::Shadow>(Optional)
        .Field<&UIButtonStateConfig::OutlineImage>(Optional)
        .Field<&UIButtonStateConfig::OutlineColor>();
}

void UIButtonStateConfig::Enter() const
{
    if (Button)
        Button->SetActive(true);
    if (OutlineImage)
        OutlineImage->SetColor(OutlineColor);
    if (Shadow)
        Shadow->SetActive(EnableShadow);
}

// Hides just the state's own object. Shadow and outline stay as they are until a later state that
// refers to them sets them.
void UIButtonStateConfig::Exit() const
{
    if (Button)
        Button->SetActive(false);
}

void UIButton::Describe(TypeBuilder<UIButton>& type)
{
    type.Field<&UIButton::m_audioEventName>()
        .Field<&UIButton::m_textView>()
        .Field<&UIButton::m_buttonState>()
        .Field<&UIButton::m_states>()
        .Inject(&UIButton::m_audioAssetManager, Optional);
}

void UIButton::OnStart()
{
    Nerin::UIButton::OnStart();
    OnTap() += {this, &UIButton::PlayTapAudio};
}

void UIButton::PlayTapAudio()
{
    if (m_audioAssetManager && m_audioEventName != TavroAudioEventName::None)
        m_audioAssetManager->PlayOneTimeEvent(m_audioEventName);
}

Ref<Drawable> UIButton::TargetGraphic() const
{
    return GetButton()->GetComponent<Drawable>();
}

void UIButton::SetDisabled(bool isDisabled)
{
    m_isDisabled = isDisabled;
    SetOpacity(isDisabled ? DISABLED_OPACITY : 1);
    GetCanvasGroup().SetInteractable(!isDisabled);
}

void UIButton::SetButtonState(UIButtonStates state)
{
    if (state != m_buttonState)
        UpdateButtonState(state);
}

void UIButton::UpdateButtonState(UIButtonStates state)
{
    // The first match counts if a state is listed twice. Without a match the old look and the old
    // state both stay.
    const auto config = std::ranges::find(m_states, state, &UIButtonStateConfig::State);
    if (config == m_states.end())
        return;
    // Exit comes before Enter because two states may share one Button object, which would
    // otherwise end up hidden. The same holds when the current state is applied again.
    if (m_previousStateConfig)
        m_previousStateConfig->Exit();
    config->Enter();
    // Points into m_states, so that vector must not grow or be replaced once a state has been
    // applied.
    m_previousStateConfig = &*config;
    m_buttonState = state;
}

void UIButton::InitializeState()
{
    // Calls UpdateButtonState directly, since SetButtonState would see the authored value as
    // already current and do nothing.
    if (m_buttonState != UIButtonStates::None)
        UpdateButtonState(m_buttonState);
}

} // namespace Tavro
