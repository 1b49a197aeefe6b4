/*
 * Drives the parts of a story chat that surround its bubbles: the status line, the typing dots and
 * the player's two answers. The owner shows and hides the dots and the answers, and a swipe
 * travels back to it as an index through the choice event. Animators are optional here, and the
 * views fall back to plain hiding or go without the drag effect.
 */
#include "missions/chat/ChatViews.h"

#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/choice/ChoiceInterfaceView.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

namespace {

constexpr float CHOICE_FADE_SECONDS = 0.2f;

} // namespace

void ChatStatusMessageCellView::Describe(TypeBuilder<ChatStatusMessageCellView>& type)
{
    type.Field<&ChatStatusMessageCellView::m_messageTextView>();
}

void ChatStatusMessageCellView::ConfigureView(const NarrativeStoryMessage& message)
{
    m_messageTextView->SetText(message.Content());
}

void ChatTypingIndicatorView::Describe(TypeBuilder<ChatTypingIndicatorView>& type)
{
    using Self = ChatTypingIndicatorView;
    type.Field<&Self::m_animator>(Optional)
        .Field<&Self::m_showAnimTriggerName>(Optional)
        .Field<&Self::m_hideAnimTriggerName>(Optional);
}

void ChatTypingIndicatorView::OnAwake()
{
    if (!m_animator)
        SetHidden(true);
}

void ChatTypingIndicatorView::Show()
{
    // Changes at once, so IsShown tells what was last asked for, even while an animation still
    // plays.
    m_isShown = true;
    // Without an animator the dots simply show and hide.
    if (m_animator)
        m_animator->SetTrigger(AnimatorName(m_showAnimTriggerName));
    else
        SetHidden(false);
}

void ChatTypingIndicatorView::Hide()
{
    m_isShown = false;
    if (m_animator)
        m_animator->SetTrigger(AnimatorName(m_hideAnimTriggerName));
    else
        SetHidden(true);
}

void ChatChoiceInterfaceView::Describe(TypeBuilder<ChatChoiceInterfaceView>& type)
{
    using Self = ChatChoiceInterfaceView;
    type.Field<&Self::m_animator>(Optional)
        .Field<&Self::m_animatorParamName>(Optional)
        .Field<&Self::m_choiceView>()
        .Field<&Self::m_choiceTextViews>();
}

void ChatChoiceInterfaceView::OnAwake()
{
    UIView::OnAwake();
    m_choiceView->OnOptionChosen += {this, &ChatChoiceInterfaceView::OnOptionChosen};
}

void ChatChoiceInterfaceView::OnDestroy()
{
    if (m_choiceView)
        m_choiceView->OnOptionChosen.RemoveAllOf(*this);
}

void ChatChoiceInterfaceView::OnOptionChosen(ChoiceInterfaceView::Option option)
{
    // Whatever isn't Right counts as the first answer.
    m_onSelectChoice(option == ChoiceInterfaceView::Option::Right ? 1 : 0);
}

void ChatChoiceInterfaceView::ConfigureChoices(const std::vector<NarrativeStoryChoice>& choices)
{
    // Declared outside the loop, so text views beyond the last choice repeat it: with a single
    // choice, both sides show the same words.
    std::string text;
    for (size_t i = 0; i < m_choiceTextViews.size(); ++i) {
        if (i < choices.size())
            text = Text::Trim(choices[i].RawChoice.text);
        if (m_choiceTextViews[i])
            m_choiceTextViews[i]->SetText(text);
    }
}

void ChatChoiceInterfaceView::Toggle(bool on, bool animates)
{
    if (on) {
        SetHidden(false);
        if (animates) {
            // Made transparent before the fade, so the answers don't flash at full strength first.
            SetOpacity(0);
            FadeIn(CHOICE_FADE_SECONDS);
        } else {
            // An earlier fade may have left the view transparent.
            SetOpacity(1);
        }
        m_choiceView->Show();
        return;
    }
    // The view is hidden only when the fade has ended, or there would be nothing to see fading.
    if (animates)
        FadeOut(CHOICE_FADE_SECONDS, {this, [this] { SetHidden(true); }});
    else
        SetHidden(true);
}

void ChatChoiceInterfaceView::OnUpdate()
{
    // Turns a drag of -1 to 1 into 0 to 1, with 0.5 at rest: 0.4 gives 0.7, and 1.5 is clamped to
    // 1.
    if (m_animator && !m_animatorParamName.empty())
        m_animator->SetFloat(AnimatorName(m_animatorParamName),
                             std::clamp(m_choiceView->NormalizedDragPosition.x * 0.5f + 0.5f, 0.f, 1.f));
}

} // namespace Tavro
