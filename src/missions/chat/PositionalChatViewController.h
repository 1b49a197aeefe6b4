/*
 * Declares a speech bubble view and the screen that owns at most one of them. The screen keeps the
 * thread, speaker, anchor and position argument between signals, and each accepted message turns
 * them into a new bubble. A finished touch, while tapping is enabled, and the back action both
 * move the story on through TapToContinue.
 */
#pragma once

#include "missions/api/NarrativeSignals.h"
#include "missions/api/narrative/ContactThreadFwd.h"
#include "missions/api/narrative/NarrativeStoryCommand.h"
#include "protocol/Protos.h"
#include "protocol/common/Character.h"
#include "signals/ISignalListener.h"
#include "signals/TutorialSignals.h"
#include "ui/kit/UIView.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class CanvasGroup;
}

namespace Nerin {
class UITextView;
}

namespace Tavro {

class FTUEImageView;
class INarrativeManager;
class INarrativeStoryManager;
class NarrativeStoryMessage;
class UIViewFactory;

/// One speech bubble of the tutorial's chat, on the left or the right.
class PositionalChatMessageBubbleCellView final : public Nerin::UIView {
public:
    enum class Alignment : int32_t { Left, Right };

    static void Describe(TypeBuilder<PositionalChatMessageBubbleCellView>& type);

    // Chooses the side itself, so SetAlignment need not be called first.
    void ConfigureView(const NarrativeStoryMessage& message, Protos::Common::Character character, Alignment alignment);
    void SetAlignment(Alignment alignment);
    Alignment CurrentAlignment() const { return m_currentAlignment; }

private:
    Alignment m_currentAlignment = Alignment::Left;
    // This and m_avatarImage are aliases of the left or right views below. Both are null until
    // SetAlignment has run.
    Ref<Nerin::UITextView> m_messageTextView;
    Ref<FTUEImageView> m_avatarImage;
    // Required, unlike the image and text views: SetAlignment switches both panels without a test,
    // one on and the other off.
    Ref<SceneObject> m_leftPanel;
    Ref<SceneObject> m_rightPanel;
    Ref<FTUEImageView> m_leftImageView;
    Ref<FTUEImageView> m_rightImageView;
    Ref<Nerin::UITextView> m_leftMessageTextView;
    Ref<Nerin::UITextView> m_rightMessageTextView;
};

/// The tutorial's story over the game: one bubble at a time, at the place the story names; a tap goes on.
class PositionalChatViewController final : public UIViewController,
                                           public ISignalListener<ChatDidSendMessageSignal>,
                                           public ISignalListener<PositionNarrativeSignal>,
                                           public ISignalListener<NarrativeClearMessagesSignal>,
                                           public ISignalListener<ContactThreadSpeakerDidChangeSignal>,
                                           public ISignalListener<ForceClosePositionalUISignal> {
public:
    static void Describe(TypeBuilder<PositionalChatViewController>& type);

    // Does nothing when given null. Call it before messages are expected, since only those of the
    // stored thread are shown.
    void Prepare(const ContactThreadDetailsPtr& threadDetails);
    void ToggleBlockingOverlay(bool isBlocking);
    // Off at first. While it is off, OnUpdate ignores touches.
    void ToggleTapToContinue(bool isEnabled) { m_tapToContinueEnabled = isEnabled; }
    // Ends the story as well as the screen, whereas a tap only asks the story to go on.
    void ForceClose();
    PositionalChatMessageBubbleCellView::Alignment GetBubbleAlignment() const;
    void DebugDisableHighlight();
    // Null while no bubble is shown. Every new message replaces the bubble, so callers should
    // fetch it again and not hold on to it.
    const Ref<PositionalChatMessageBubbleCellView>& Cell() const { return m_cell; }

    void OnSignalFired(const ChatDidSendMessageSignal& signal) override;
    void OnSignalFired(const PositionNarrativeSignal& signal) override;
    // Removes the bubble but leaves the story, anchor and speaker as they are, so the next message
    // appears in the same place.
    void OnSignalFired(const NarrativeClearMessagesSignal&) override { DestroyCell(); }
    void OnSignalFired(const ContactThreadSpeakerDidChangeSignal& signal) override;
    void OnSignalFired(const ForceClosePositionalUISignal&) override { ForceClose(); }

protected:
    void ViewWillLoad() override;
    // The back action counts as a tap and does not close the screen.
    void BackDismiss() override { TapToContinue(); }
    void ConfigureViews() override {}
    void OnUpdate() override;

private:
    void TapToContinue();
    void DestroyCell();

    Ref<CanvasGroup> m_blockingCanvas;
    Ref<RectTransform> m_listRootRectTransform;
    Ref<Transform> m_highlightTransform;
    Ref<RectTransform> m_topPosition;
    Ref<RectTransform> m_middlePosition;
    Ref<RectTransform> m_bottomPosition;
    Ref<INarrativeManager> m_narrativeManager;
    Ref<INarrativeStoryManager> m_storyManager;
    Ref<UIViewFactory> m_viewFactory;
    // Owned by this screen: DestroyCell destroys its scene object and resets this to null.
    Ref<PositionalChatMessageBubbleCellView> m_cell;
    bool m_tapToContinueEnabled = false;
    // Filter for message and speaker signals, and the key by which ForceClose ends the story.
    int64_t m_threadID = 0;
    // Refers to one of the three anchors above, or is null before the first place is named, when
    // the top one stands in.
    Ref<RectTransform> m_currentPosition;
    Protos::Common::Character m_currentSpeakingCharacter{};
    // Kept beside the anchor because the anchor gives only the height; the side is worked out from
    // this.
    NarrativeStoryCommandArgument m_positionArgument = NarrativeStoryCommandArgument::None;
};

} // namespace Tavro
