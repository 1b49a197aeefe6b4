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
    type.Field("State", &UIButtonStateConfig::State)
        .Field("Button", &UIButtonStateConfig::Button, Optional)
        .Field("EnableShadow", &UIButtonStateConfig::EnableShadow)
        .Field("Shadow", &UIButtonStateConfig::Shadow, Optional)
        .Field("OutlineImage", &UIButtonStateConfig::OutlineImage, Optional)
        .Field("OutlineColor", &UIButtonStateConfig::OutlineColor);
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

void UIButtonStateConfig::Exit() const
{
    if (Button)
        Button->SetActive(false);
}

void UIButton::Describe(TypeBuilder<UIButton>& type)
{
    type.Field("m_audioEventName", &UIButton::m_audioEventName)
        .Field("m_textView", &UIButton::m_textView)
        .Field("m_buttonState", &UIButton::m_buttonState)
        .Field("m_states", &UIButton::m_states)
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
    const auto config = std::ranges::find(m_states, state, &UIButtonStateConfig::State);
    if (config == m_states.end())
        return;
    if (m_previousStateConfig)
        m_previousStateConfig->Exit();
    config->Enter();
    m_previousStateConfig = &*config;
    m_buttonState = state;
}

void UIButton::InitializeState()
{
    if (m_buttonState != UIButtonStates::None)
        UpdateButtonState(m_buttonState);
}

} // namespace Tavro
