#pragma once

#include "engine/animation/Animator.h"
#include "missions/api/narrative/NarrativeStoryMessage.h"
#include "missions/narrative/NarrativeStory.h"
#include "ui/choice/ChoiceInterfaceView.h"
#include "ui/kit/UIView.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

/// A status line of the story, centred between the bubbles.
class ChatStatusMessageCellView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<ChatStatusMessageCellView>& type);
    void ConfigureView(const NarrativeStoryMessage& message);

private:
    Ref<Nerin::UITextView> m_messageTextView;
};

/// The dots at the end of the chat while the contact types; a tap on them skips the wait.
class ChatTypingIndicatorView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<ChatTypingIndicatorView>& type);
    void Show();
    void Hide();
    bool IsShown() const { return m_isShown; }

private:
    void OnAwake() override;

    Ref<Animator> m_animator;
    std::string m_showAnimTriggerName = "Show";
    std::string m_hideAnimTriggerName = "Hide";
    bool m_isShown = false;
};

/// The player's two answers: swipe left for the first, right for the second.
class ChatChoiceInterfaceView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<ChatChoiceInterfaceView>& type);

    void ConfigureChoices(const std::vector<NarrativeStoryChoice>& choices);
    void Toggle(bool on, bool animates);
    /// The chosen choice's index: 0 on the left, 1 on the right.
    Event<int>& OnSelectChoice() { return m_onSelectChoice; }

private:
    void OnAwake() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnOptionChosen(ChoiceInterfaceView::Option option);

    Ref<Animator> m_animator;
    std::string m_animatorParamName;
    Ref<ChoiceInterfaceView> m_choiceView;
    std::vector<Ref<Nerin::UITextView>> m_choiceTextViews;
    Event<int> m_onSelectChoice;
};

} // namespace Tavro
