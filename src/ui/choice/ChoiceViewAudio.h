/*
 * Declares the component that turns the choice view's events into sounds. The event names are
 * authored, while the clips are made on demand, so both pointers are null until a first drag or
 * choice.
 */
#pragma once

#include "core/api/audio/TavroAudioEventName.h"
#include "ui/choice/ChoiceInterfaceView.h"

namespace Tavro {

class AudioAssetManager;
class SonvelAudioClip;

/// The sounds of the choice view on its object: one while dragging, and one for each direction.
class ChoiceViewAudio final : public Component {
public:
    static void Describe(TypeBuilder<ChoiceViewAudio>& type);

private:
    void OnAwake() override;
    void OnDestroy() override;

    void OnDragStarted();
    void OnDragEnded();
    void OnOptionChosen(ChoiceInterfaceView::Option option);
    TavroAudioEventName SoundOf(ChoiceInterfaceView::Option option) const;

    TavroAudioEventName m_swipeUpAudioEventName{};
    TavroAudioEventName m_swipeDownAudioEventName{};
    TavroAudioEventName m_swipeLeftAudioEventName{};
    TavroAudioEventName m_swipeRightAudioEventName{};
    TavroAudioEventName m_dragAudioEventName{};
    Ref<AudioAssetManager> m_audioAssetManager;
    // Kept after a drag ends, so that the next one can replay it.
    std::shared_ptr<SonvelAudioClip> m_dragAudioInstance;
    // Requested again for each choice, as the direction may differ.
    std::shared_ptr<SonvelAudioClip> m_choiceAudioInstance;
};

} // namespace Tavro
