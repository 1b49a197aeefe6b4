/*
 * Adds a veto, paired objects and a sound to the engine's toggle. Clicks and submits first pass
 * RejectsChange, and go on to the base class only if accepted. Values set from code through
 * SetToggleValue are not put to the predicate.
 */
#include "ui/controls/UIToggle.h"

#include "core/audio/AudioAssetManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void UIToggle::Describe(TypeBuilder<UIToggle>& type)
{
    type.Field<&UIToggle::m_audioToggled>()
        .Field<&UIToggle::m_onObject>(Optional)
        .Field<&UIToggle::m_offObject>(Optional)
        .Inject(&UIToggle::m_audioAssetManager, Optional);
}

void UIToggle::OnStart()
{
    ValueChanged += {this, &UIToggle::OnValueChanged};
    if (m_onObject)
        m_onObject->SetActive(IsOn());
}

void UIToggle::SetToggleValue(bool value, bool shouldNotifyListeners)
{
    if (shouldNotifyListeners) {
        SetOn(value);
        return;
    }
    SetOnSilently(value);
    // The silent set does not notify ValueChanged's listeners, this class among them, so the
    // handler is called by hand.
    OnValueChanged(value);
}

void UIToggle::OnPointerClick(const PointerEvent& event)
{
    if (!RejectsChange())
        Toggle::OnPointerClick(event);
}

void UIToggle::OnSubmit()
{
    if (!RejectsChange())
        Toggle::OnSubmit();
}

bool UIToggle::RejectsChange()
{
    // The player asks for the opposite of the current value: a toggle that is on asks with false.
    // Without a predicate every request is accepted.
    const bool requested = !IsOn();
    if (!ShouldAcceptTogglePredicate || ShouldAcceptTogglePredicate(requested))
        return false;
    OnToggleRejected(requested);
    return true;
}

void UIToggle::OnValueChanged(bool isOn)
{
    if (m_onObject)
        m_onObject->SetActive(isOn);
    if (m_offObject)
        m_offObject->SetActive(!isOn);
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(m_audioToggled);
}

} // namespace Tavro
