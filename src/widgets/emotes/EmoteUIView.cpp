/*
 * Shows an emote's icon, reports taps with the emote last set, and plays a standard or a targeted
 * animation. The pool sends each reused view through Set, so that icon and reported emote change
 * together. TriggerAnimation keeps the caller's callback until OnEmoteAnimationFinished hands it
 * back with this view.
 */
#include "widgets/emotes/EmoteUIView.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "protocol/emote/Emote.h"
#include "ui/kit/UIButton.h"

namespace Tavro {

void EmoteUIView::Describe(TypeBuilder<EmoteUIView>& type)
{
    using Self = EmoteUIView;
    type.Field<&Self::m_image>()
        .Field<&Self::m_button>(Optional)
        .Field<&Self::m_animator>(Optional)
        .Field<&Self::m_standardAnimTriggerName>()
        .Field<&Self::m_targetedAnimTriggerName>()
        .Method<&Self::OnEmoteAnimationFinished>();
}

void EmoteUIView::Pool::Reinitialize(EmoteUIView& view, Protos::Emote::EmoteType emote, Ref<Sprite> sprite,
                                     Ref<Transform> parent)
{
    view.Set(emote, std::move(sprite));
    // With no parent given the view stays under its present transform.
    if (parent)
        view.GetTransform().SetParent(parent, false);
}

void EmoteUIView::OnAwake()
{
    // The button is optional, so an icon without one only displays. OnDestroy has to name the same
    // object and method to undo this.
    if (m_button)
        m_button->OnTap() += {this, &EmoteUIView::OnTapped};
}

void EmoteUIView::OnDestroy()
{
    if (m_button)
        m_button->OnTap() -= {this, &EmoteUIView::OnTapped};
}

void EmoteUIView::Set(Protos::Emote::EmoteType emote, Ref<Sprite> sprite)
{
    m_emote = emote;
    m_image->SetSprite(std::move(sprite));
}

std::optional<std::string> EmoteUIView::TryGetEmoteTriggerName(EmoteAnimationType animationType) const
{
    switch (animationType) {
    case EmoteAnimationType::Standard:
        return m_standardAnimTriggerName;
    case EmoteAnimationType::TargetedEmote:
        return m_targetedAnimTriggerName;
    default:
        return std::nullopt;
    }
}

void EmoteUIView::TriggerAnimation(EmoteAnimationType animationType, Callback<void(Ref<EmoteUIView>)> onFinished)
{
    const std::optional<std::string> trigger = TryGetEmoteTriggerName(animationType);
    // Without an animator or a trigger name no animation would report its end, so the caller is
    // answered here. EmoteAnimationType::None takes this path.
    if (!m_animator || !trigger) {
        onFinished(Ref<EmoteUIView>(this));
        return;
    }
    // Stored before the trigger is set, so the callback is in place however soon the end is
    // reported.
    m_onAnimationFinishedAction = std::move(onFinished);
    m_animator->SetTrigger(*trigger);
}

void EmoteUIView::OnEmoteAnimationFinished()
{
    // The member is emptied before the call, so a callback that starts the next animation on this
    // view keeps the new callback it stores.
    const Callback<void(Ref<EmoteUIView>)> finished = std::exchange(m_onAnimationFinishedAction, {});
    finished(Ref<EmoteUIView>(this));
}

} // namespace Tavro
