#pragma once

#include "core/api/audio/TavroAudioEventName.h"
#include "engine/ui/widgets/Toggle.h"

namespace Tavro {

class AudioAssetManager;

/// A toggle that can refuse a change, shows an object for each value, and makes a sound.
class UIToggle : public Toggle {
public:
    static void Describe(TypeBuilder<UIToggle>& type);

    /// Without listeners, the objects and the sound follow even if the value stays.
    void SetToggleValue(bool value, bool shouldNotifyListeners);

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

    /// Asked with the value that the player wants.
    Callback<bool(bool)> ShouldAcceptTogglePredicate;
    Event<bool> OnToggleRejected;

protected:
    void OnStart() override;

private:
    bool RejectsChange();
    void OnValueChanged(bool isOn);

    Ref<AudioAssetManager> m_audioAssetManager;
    TavroAudioEventName m_audioToggled = TavroAudioEventName::ButtonClick;
    Ref<SceneObject> m_onObject;
    Ref<SceneObject> m_offObject;
};

} // namespace Tavro
