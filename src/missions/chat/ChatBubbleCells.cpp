/*
 * Fills the mission card in a chat and keeps it in step with the mission's state. ConfigureView
 * stores the mission's ID and sets texts, avatar and buttons; the turn-in signal later finds its
 * card by that ID and moves it to the finished look. Taps are passed on through the cell's own
 * events, so the cell decides nothing about what they do. Both changes of content end in a layout
 * rebuild, since new text can change the card's height.
 */
#include "missions/chat/ChatBubbleCells.h"

#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/Relayout.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

namespace {

using MissionState = Protos::Mission::MissionProto::Types::MissionState;

} // namespace

void ChatMissionBubbleCellView::Describe(TypeBuilder<ChatMissionBubbleCellView>& type)
{
    using Self = ChatMissionBubbleCellView;
    type.Field<&Self::m_bubbleButton>()
        .Field<&Self::m_titleTextView>()
        .Field<&Self::m_descriptionTextView>()
        .Field<&Self::m_newMissionBannerDescTextViewc>()
        .Field<&Self::m_turnInButton>()
        .Field<&Self::m_avatarButton>()
        .Field<&Self::m_avatarImage>()
        .Field<&Self::m_missionCompletedStringTemplateID>(Optional)
        .Field<&Self::m_newMissionBannerDescStringID>(Optional)
        .Field<&Self::m_hasMissionIndicator>();
}

void ChatMissionBubbleCellView::OnAwake()
{
    m_bubbleButton->OnTap() += {this, &ChatMissionBubbleCellView::OnBubbleTapped};
    m_turnInButton->OnTap() += {this, &ChatMissionBubbleCellView::OnTurnInTapped};
    m_avatarButton->OnTap() += {this, &ChatMissionBubbleCellView::OnAvatarTapped};
}

void ChatMissionBubbleCellView::OnDestroy()
{
    // The buttons may already be gone when the cell is torn down, so each is checked before its
    // handler is removed.
    if (m_bubbleButton)
        m_bubbleButton->OnTap() -= {this, &ChatMissionBubbleCellView::OnBubbleTapped};
    if (m_turnInButton)
        m_turnInButton->OnTap() -= {this, &ChatMissionBubbleCellView::OnTurnInTapped};
    if (m_avatarButton)
        m_avatarButton->OnTap() -= {this, &ChatMissionBubbleCellView::OnAvatarTapped};
}

void ChatMissionBubbleCellView::ConfigureView(MissionState missionState, const MissionDisplay& display,
                                              const Ref<Sprite>& sprite)
{
    m_missionID = display.MissionId;
    m_avatarImage->SetEnabled(static_cast<bool>(sprite));
    m_avatarImage->SetSprite(sprite);
    // Looser than canTurnIn below: with SUCCESS but IsCompleted false, the title already reads as
    // completed while the turn-in button stays hidden.
    const bool isDone =
        display.IsCompleted || missionState == MissionState::SUCCESS || missionState == MissionState::TURNED_IN;
    m_titleTextView->SetText(isDone ? m_missionCompletedStringTemplateID : display.Title);
    m_descriptionTextView->SetText(display.Description);
    // The ID is localized before the prefix is joined to it, because "+ " followed by an ID would
    // no longer match a text key.
    m_newMissionBannerDescTextViewc->SetText("+ " + Localized(m_newMissionBannerDescStringID));
    const bool canTurnIn = missionState == MissionState::SUCCESS && display.IsCompleted;
    m_turnInButton->GetSceneObject().SetActive(canTurnIn);
    m_hasMissionIndicator->SetActive(!canTurnIn);
    RebuildIfActive();
}

void ChatMissionBubbleCellView::OnSignalFired(const MissionDidTurnInSignal& signal)
{
    // The signal reaches every listening card, so cards for other missions must drop out here.
    if (signal.MissionID != m_missionID)
        return;
    m_titleTextView->SetText(m_missionCompletedStringTemplateID);
    // The indicator stays as it was: the mission is done with, and its card leads to no details any more.
    m_turnInButton->GetSceneObject().SetActive(false);
    RebuildIfActive();
}

// The rebuild waits a frame, and a cell that is inactive in the hierarchy starts no routine for
// it.
void ChatMissionBubbleCellView::RebuildIfActive()
{
    if (GetSceneObject().IsActiveInHierarchy())
        StartRoutine(Nerin::RebuildNextFrame(&GetRectTransform()));
}

} // namespace Tavro
