/*
 * Plays a story thread as single speech bubbles placed over the screen. Prepare fixes the thread
 * and its speaker and starts the story, and from then on signals drive the view: a position signal
 * picks the anchor and side, a speaker signal changes the character, and a message signal replaces
 * the bubble using whatever those two last set. Position and speaker must therefore arrive before
 * the message they are meant for. A tap answers the story through a signal on the bus, not a
 * direct call.
 */
#include "missions/chat/PositionalChatViewController.h"

#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "missions/api/narrative/ContactThread.h"
#include "missions/api/narrative/INarrativeManager.h"
#include "missions/api/narrative/NarrativeStoryMessage.h"
#include "missions/narrative/INarrativeStoryManager.h"
#include "signals/SignalBus.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIViewFactory.h"
#include "widgets/images/FTUEImageView.h"

namespace Tavro {

namespace {

using Argument = NarrativeStoryCommandArgument;
using BubbleAlignment = PositionalChatMessageBubbleCellView::Alignment;

} // namespace

void PositionalChatMessageBubbleCellView::Describe(TypeBuilder<PositionalChatMessageBubbleCellView>& type)
{
    using Self = PositionalChatMessageBubbleCellView;
    type.Field<&Self::m_leftPanel>()
        .Field<&Self::m_rightPanel>()
        .Field<&Self::m_leftImageView>(Optional)
        .Field<&Self::m_rightImageView>(Optional)
        .Field<&Self::m_leftMessageTextView>(Optional)
        .Field<&Self::m_rightMessageTextView>(Optional);
}

// Points m_avatarImage and m_messageTextView at the chosen side's views and shows that side's
// panel alone. Content set before a change of side stays in the views of the old side.
void PositionalChatMessageBubbleCellView::SetAlignment(Alignment alignment)
{
    m_currentAlignment = alignment;
    const bool isRight = alignment == Alignment::Right;
    m_avatarImage = isRight ? m_rightImageView : m_leftImageView;
    m_messageTextView = isRight ? m_rightMessageTextView : m_leftMessageTextView;
    m_leftPanel->SetActive(!isRight);
    m_rightPanel->SetActive(isRight);
}

void PositionalChatMessageBubbleCellView::ConfigureView(const NarrativeStoryMessage& message,
                                                        Protos::Common::Character character, Alignment alignment)
{
    // The side must be chosen first, because everything below writes through the two pointers it
    // sets. They are null if that side's optional views are absent; a missing one is logged and
    // the other is still filled.
    SetAlignment(alignment);
    if (m_messageTextView)
        m_messageTextView->SetText(message.Content());
    else
        LogError("MessageTextView for positional chat bubble is missing");
    // The image is asked for by the enumerator's name, so renaming a Character value changes which
    // picture is requested.
    if (m_avatarImage)
        m_avatarImage->SetImage(EnumName(character));
    else
        LogError("Avatar Image View for positional chat bubble is missing");
    // Laid out last, once the text and picture that may change the bubble's size are in place.
    Relayout();
}

void PositionalChatViewController::Describe(TypeBuilder<PositionalChatViewController>& type)
{
    using Self = PositionalChatViewController;
    // Only the highlight may be absent here, which is why DebugDisableHighlight tests it while the
    // other fields are used without a test.
    type.Field<&Self::m_blockingCanvas>()
        .Field<&Self::m_listRootRectTransform>()
        .Field<&Self::m_highlightTransform>(Optional)
        .Field<&Self::m_topPosition>()
        .Field<&Self::m_middlePosition>()
        .Field<&Self::m_bottomPosition>()
        .Inject(&Self::m_narrativeManager)
        .Inject(&Self::m_storyManager)
        .Inject(&Self::m_viewFactory);
}

void PositionalChatViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    DestroyCell();
}

void PositionalChatViewController::Prepare(const ContactThreadDetailsPtr& threadDetails)
{
    if (!threadDetails)
        return;
    // Thread and speaker are stored before the story starts, so that messages sent during the
    // start already match this thread and show the right character.
    m_threadID = threadDetails->ThreadID;
    m_currentSpeakingCharacter = threadDetails->Character;
    // Opening the thread here counts as seeing it, with the same pair of calls a shown toast
    // makes.
    m_narrativeManager->MarkThreadNotificationSeen(m_threadID);
    m_narrativeManager->MarkCompletedMissionSeen(m_threadID);
    m_storyManager->StartStory(threadDetails);
}

void PositionalChatViewController::ToggleBlockingOverlay(bool isBlocking)
{
    m_blockingCanvas->SetBlocksInput(isBlocking);
}

void PositionalChatViewController::ForceClose()
{
    // The story is ended by its thread ID first, then the screen leaves, so it does not go on
    // without its view.
    m_storyManager->ForceEndStory(m_threadID);
    Dismiss();
}

// Whatever does not name a right-hand place gives Left, the initial None included: MiddleRight
// gives Right, TopLeft gives Left.
BubbleAlignment PositionalChatViewController::GetBubbleAlignment() const
{
    const bool isRight = m_positionArgument == Argument::TopRight || m_positionArgument == Argument::MiddleRight
                         || m_positionArgument == Argument::BottomRight;
    return isRight ? BubbleAlignment::Right : BubbleAlignment::Left;
}

void PositionalChatViewController::DebugDisableHighlight()
{
    if (!m_highlightTransform)
        return;
    m_highlightTransform->SetParent(&GetTransform(), false);
    m_highlightTransform->GetSceneObject().SetActive(false);
}

void PositionalChatViewController::TapToContinue()
{
    m_signalBus->Fire(NarrativeActionWasTakenSignal{Argument::ClickToContinue, std::nullopt});
}

void PositionalChatViewController::OnUpdate()
{
    if (!m_tapToContinueEnabled)
        return;
    // Returns after the first finished touch, so two fingers lifted in the same frame move the
    // story on by one step, not two.
    for (const Touch& touch : Input::Touches())
        if (touch.phase == TouchPhase::Ended) {
            TapToContinue();
            return;
        }
}

void PositionalChatViewController::DestroyCell()
{
    // Destroys the whole scene object, then clears the reference so that a second call does
    // nothing.
    if (m_cell)
        Destroy(m_cell->GetSceneObject());
    m_cell = nullptr;
}

void PositionalChatViewController::OnSignalFired(const ChatDidSendMessageSignal& signal)
{
    if (!signal.Message || signal.ThreadID != m_threadID)
        return;
    // The old bubble goes before the new one is made, which keeps at most one on screen. If the
    // new one cannot be created, none is left and m_cell is null.
    DestroyCell();
    m_cell = m_viewFactory->Create<PositionalChatMessageBubbleCellView>(&m_listRootRectTransform->GetTransform());
    if (!m_cell)
        return;
    m_cell->ConfigureView(*signal.Message, m_currentSpeakingCharacter, GetBubbleAlignment());
    // Until a position signal has chosen an anchor, m_currentPosition is null and the bubble goes
    // to the top.
    const Ref<RectTransform> anchor = m_currentPosition ? m_currentPosition : m_topPosition;
    m_cell->GetTransform().SetParent(&anchor->GetTransform(), false);
}

void PositionalChatViewController::OnSignalFired(const PositionNarrativeSignal& signal)
{
    // One argument carries both height and side: MiddleRight sets the middle anchor here and later
    // makes GetBubbleAlignment return Right. A bubble already on screen is not moved; the new
    // place counts from the next message.
    m_positionArgument = signal.NarrativeStoryCommandArgument;
    switch (m_positionArgument) {
    case Argument::TopLeft:
    case Argument::TopRight:
        m_currentPosition = m_topPosition;
        break;
    case Argument::MiddleRight:
    case Argument::MiddleLeft:
        m_currentPosition = m_middlePosition;
        break;
    case Argument::BottomRight:
    case Argument::BottomLeft:
        m_currentPosition = m_bottomPosition;
        break;
    // Other arguments name no place, so the anchor chosen last is kept.
    default:
        break;
    }
}

void PositionalChatViewController::OnSignalFired(const ContactThreadSpeakerDidChangeSignal& signal)
{
    // Takes effect with the next bubble, as the current one keeps its picture.
    if (signal.ThreadID == m_threadID)
        m_currentSpeakingCharacter = signal.Character;
}

} // namespace Tavro
