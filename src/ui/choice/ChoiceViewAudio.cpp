/*
 * Gives sound to the swipes on the ChoiceInterfaceView that sits on the same object. On waking it
 * subscribes to the view's events, and from then on the view drives it: a drag starts and ends the
 * drag clip, and a choice plays the clip of its direction. The drag clip is kept and replayed,
 * while a choice clip is requested anew for each choice.
 */
#include "ui/choice/ChoiceViewAudio.h"

#include "core/audio/AudioAssetManager.h"
#include "core/audio/SonvelAudioClip.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

namespace {

constexpr bool AT_ONCE = false;
constexpr bool FADING = true;

void Stop(const std::shared_ptr<SonvelAudioClip>& clip, bool allowFadeout)
{
    if (clip)
        clip->Stop(allowFadeout);
}

} // namespace

void ChoiceViewAudio::Describe(TypeBuilder<ChoiceViewAudio>& type)
{
    type.Field<&ChoiceViewAudio::m_swipeUpAudioEventName>()
        .Field<&ChoiceViewAudio::m_swipeDownAudioEventName>()
        .Field<&ChoiceViewAudio::m_swipeLeftAudioEventName>()
        .Field<&ChoiceViewAudio::m_swipeRightAudioEventName>()
        .Field<&ChoiceViewAudio::m_dragAudioEventName>()
        .Inject(&ChoiceViewAudio::m_audioAssetManager);
}

void ChoiceViewAudio::OnAwake()
{
    const Ref<ChoiceInterfaceView> view = GetComponent<ChoiceInterfaceView>();
    if (!view)
        throw ArgumentError("Choice Interface View is Null (somehow) for {}", ObjectName());
    view->OnDragStarted += {this, &ChoiceViewAudio::OnDragStarted};
    view->OnDragEnded += {this, &ChoiceViewAudio::OnDragEnded};
    view->OnOptionChosen += {this, &ChoiceViewAudio::OnOptionChosen};
}

void ChoiceViewAudio::OnDestroy()
{
    Stop(m_dragAudioInstance, FADING);
    Stop(m_choiceAudioInstance, FADING);
}

void ChoiceViewAudio::OnDragStarted()
{
    Stop(m_dragAudioInstance, AT_ONCE);
    // A clip from an earlier drag is played again, and one is created only while the pointer is
    // empty. If that fails, this drag stays silent.
    if (m_dragAudioInstance || m_audioAssetManager->TryCreateSonvelAudioClip(m_dragAudioEventName, m_dragAudioInstance))
        m_dragAudioInstance->Play();
}

void ChoiceViewAudio::OnDragEnded()
{
    Stop(m_dragAudioInstance, FADING);
}

void ChoiceViewAudio::OnOptionChosen(ChoiceInterfaceView::Option option)
{
    const TavroAudioEventName sound = SoundOf(option);
    // Tested before the stop below, so an option without a sound leaves the last choice sound
    // playing.
    if (sound == TavroAudioEventName::None)
        return;
    Stop(m_choiceAudioInstance, AT_ONCE);
    if (m_audioAssetManager->TryCreateSonvelAudioClip(sound, m_choiceAudioInstance))
        m_choiceAudioInstance->Play();
}

TavroAudioEventName ChoiceViewAudio::SoundOf(ChoiceInterfaceView::Option option) const
{
    // Compares the whole value, not single bits: Left with Disabled added is 1 + 128 = 129, which
    // matches no case and gives None.
    switch (option) {
        using enum ChoiceInterfaceView::Option;
    case Left:
        return m_swipeLeftAudioEventName;
    case Right:
        return m_swipeRightAudioEventName;
    case Up:
        return m_swipeUpAudioEventName;
    case Down:
        return m_swipeDownAudioEventName;
    default:
        return TavroAudioEventName::None;
    }
}

} // namespace Tavro
