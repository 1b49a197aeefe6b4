/*
 * Runs the chat screen for one contact thread, turning a story's messages into bubbles and the
 * player's taps into story or mission actions. Prepare sets the thread and leads to
 * ConfigureChatView, which fills the header, starts the story and then replays the stored history.
 * Later lines, typing, choices and speaker changes arrive as signals, and the handlers that carry
 * a thread ID ignore other threads. Both replayed and live messages go through AddMessage, so they
 * share the same portrait and scrolling rules. Mission taps ask for the thread's details again
 * before acting, so they work from what the manager holds at that moment.
 */
#include "missions/chat/ChatViewController.h"

#include "account/api/player/IPlayerManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Enum.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Time.h"
#include "engine/ui/draw/Image.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "missions/api/narrative/INarrativeManager.h"
#include "missions/api/narrative/INarrativeStoryHistoryManager.h"
#include "missions/chat/ChatBubbleCells.h"
#include "missions/chat/ChatViews.h"
#include "missions/narrative/INarrativeStoryManager.h"
#include "missions/narrative/NarrativeSettings.h"
#include "missions/screens/MissionModalViewController.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "signals/SignalBus.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/Relayout.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIViewFactory.h"
#include "widgets/chat/ChatMessageBubbleCellView.h"
#include "widgets/lootbox/LootBoxViewController.h"
#include "widgets/xp/ProfilePictureAssetArchive.h"

namespace Tavro {

namespace {

using MissionState = Protos::Mission::MissionProto::Types::MissionState;

// Shared guard for opening details and for turning in. The pointer checks come first because the
// state is read through them, and a mission already turned in is refused, so a late tap on its
// card does nothing.
bool CanShowMission(const ContactThreadDetailsPtr& details)
{
    return details && details->Mission && details->Mission->Proto.State != MissionState::TURNED_IN
           && details->MissionDisplay;
}

} // namespace

void ChatViewController::Describe(TypeBuilder<ChatViewController>& type)
{
    using Self = ChatViewController;
    type.Field<&Self::m_listRootRectTransform>()
        .Field<&Self::m_nameTextView>()
        .Field<&Self::m_threadTitleTextView>()
        .Field<&Self::m_statusTextView>()
        .Field<&Self::m_scrollRect>()
        .Field<&Self::m_choiceView>()
        .Field<&Self::m_choiceSpacer>(Optional)
        .Field<&Self::m_missionRelatedObjects>(Optional)
        .Field<&Self::m_fullscreenCenterTextView>()
        .Field<&Self::m_typingIndicatorView>()
        .Field<&Self::m_portraitImage>()
        .Field<&Self::m_dismissButton>()
        .Field<&Self::m_scrollTransitionDuration>(Optional)
        .Inject(&Self::m_contactTemplates)
        .Inject(&Self::m_narrativeManager)
        .Inject(&Self::m_uiViewFactory)
        .Inject(&Self::m_narrativeSettings)
        .Inject(&Self::m_storyManager)
        .Inject(&Self::m_storyHistoryManager)
        .Inject(&Self::m_characterPortraitArchive, Optional)
        .Inject(&Self::m_player, Optional)
        .Inject(&Self::m_profilePictures, Optional)
        .Method<&Self::OnTypingIndicatorDidTap>()
        .Method<&Self::OnAvatarDidTap>();
}

void ChatViewController::Prepare(int64_t threadID, bool forceUpdate)
{
    // Stored before the request, since ConfigureChatView and the signal handlers use the member
    // and not the ID inside the details.
    m_threadID = threadID;
    m_narrativeManager->GetThreadDetails(
        threadID, {this, [this](const ContactThreadDetailsPtr& details) { ConfigureChatView(details); }}, forceUpdate);
}

void ChatViewController::Prepare(const ContactThreadDetailsPtr& details)
{
    // Null details leave the screen on whatever thread it had, with its ID untouched.
    if (!details)
        return;
    m_threadID = details->ThreadID;
    ConfigureChatView(details);
}

void ChatViewController::ConfigureChatView(const ContactThreadDetailsPtr& details)
{
    if (!details)
        return;
    m_narrativeManager->MarkThreadNotificationSeen(m_threadID);
    m_narrativeManager->MarkCompletedMissionSeen(m_threadID);
    // With both characters equal, DecidePortrait loads nothing for the contact's lines until a
    // speaker change sets them apart.
    m_currentIconCharacter = details->Character;
    m_nextIconCharacter = details->Character;
    if (const auto data = m_contactTemplates->GetContactCharacterData(details->Character))
        m_characterData = *data;
    m_nameTextView->SetText(m_characterData.Name);
    // The task is not awaited, so the rest of the screen is set up without waiting for the image.
    LoadHeaderPortrait(m_characterData.Character);
    m_threadTitleTextView->SetText(details->Title);
    ShowMissionObjects(details->HasMission());
    // Hidden without animation, as this is the screen's starting state and not an answer to a
    // choice.
    ToggleChoiceViewVisibility(false, false);
    // Numbers this setup so that a late callback can be recognised. If setup 1 is still waiting
    // when setup 2 begins, m_configurations is 2, and the callback holding 1 returns from
    // ShowHistory without adding its messages to the newer chat.
    const uint64_t configuration = ++m_configurations;
    // The history is read once the story is prepared: a rebuild from the server's choices fills it only then.
    m_storyManager->StartStory(details,
                               {this, [this, configuration, details] { ShowHistory(configuration, details); }});
    // StartStory may call back before it returns. In that case ShowHistory has already recorded
    // this number, and the placeholder must not cover the messages it has just added.
    if (m_shownConfiguration != configuration)
        ShowNoStory(*details); // Until the script has loaded from its bundle.
    Relayout();
}

void ChatViewController::ShowHistory(uint64_t configuration, const ContactThreadDetailsPtr& details)
{
    if (configuration != m_configurations)
        return;
    m_shownConfiguration = configuration;
    if (const auto* messages = m_storyHistoryManager->TryGetMessages(m_threadID)) {
        // Iterates over a copy, so the loop stays valid even if the stored history changes while
        // bubbles are being added.
        const std::vector<NarrativeStoryMessagePtr> stored = *messages;
        for (const NarrativeStoryMessagePtr& message : stored)
            AddMessage(message);
    }
    // Reached with or without stored messages: a story that exists but has said nothing yet still
    // clears the placeholder and gets its status.
    if (!ShowStoryStatus())
        ShowNoStory(*details);
    Relayout();
}

void ChatViewController::ShowNoStory(const ContactThreadDetails& details)
{
    SetStatus(m_narrativeSettings->StatusOfflineTemplateId());
    m_fullscreenCenterTextView->GetSceneObject().SetActive(true);
    // The template has to be localized before formatting, because the placeholder for the title is
    // in the translated text and not in its ID.
    m_fullscreenCenterTextView->SetText(Text::Format(Localized(m_narrativeSettings->NoStoryFoundTemplateId()),
                                                     "<i>" + Localized(details.Title) + "</i>"));
}

// Returns false without touching the screen when the thread has no story, which leaves the caller
// to show the placeholder. Otherwise an ended story reads as offline and a running one as online.
bool ChatViewController::ShowStoryStatus()
{
    const auto story = m_storyManager->TryGetStory(m_threadID);
    if (!story)
        return false;
    m_fullscreenCenterTextView->GetSceneObject().SetActive(false);
    SetStatus(story->HasEnded() ? m_narrativeSettings->StatusOfflineTemplateId()
                                : m_narrativeSettings->StatusOnlineTemplateId());
    return true;
}

Task<> ChatViewController::LoadHeaderPortrait(Protos::Common::Character character)
{
    if (!m_characterPortraitArchive)
        co_return;
    const Ref<Sprite> sprite = co_await m_characterPortraitArchive->GetAsync(character);
    // Both are checked after the wait: the load may yield no sprite, and the image may have gone
    // in the meantime. A failed load keeps the portrait already shown.
    if (sprite && m_portraitImage)
        m_portraitImage->SetOverrideSprite(sprite);
}

void ChatViewController::SetStatus(const std::string& templateID)
{
    m_statusTextView->SetText(templateID);
}

void ChatViewController::ShowMissionObjects(bool show)
{
    for (const Ref<SceneObject>& object : m_missionRelatedObjects)
        if (object)
            object->SetActive(show);
}

void ChatViewController::ConfigureNameText()
{
    m_nameTextView->SetText(m_characterData.Name);
}

// Returns a load to wait for when this line begins a new run by its speaker, or nothing when no
// new portrait is due. For two player lines in a row, the first asks for the avatar; by the
// second, m_characterOnLastMessage is already the player's ID, so it gets nothing.
std::optional<Task<Ref<Sprite>>> ChatViewController::DecidePortrait(const NarrativeStoryMessage& message)
{
    if (message.IsFromPlayer() && m_characterOnLastMessage != CHARACTER_ID_AS_PLAYER) {
        if (!m_profilePictures || !m_player)
            return std::nullopt;
        return m_profilePictures->GetAsync(m_player->AvatarPortrait());
    }
    // A speaker change names who talks to the player, so only the contact's side takes it: the player's bubble
    // never wears another character's portrait.
    if (!message.IsFromPlayer() && m_nextIconCharacter != m_currentIconCharacter) {
        // Catching up here makes the change count once: the next line from the same speaker finds
        // both characters equal and starts no load.
        m_currentIconCharacter = m_nextIconCharacter;
        if (m_characterPortraitArchive)
            return m_characterPortraitArchive->GetAsync(m_currentIconCharacter);
    }
    return std::nullopt;
}

// Adds one message to the end of the list. Types without a case add no bubble and return before
// AfterBubble, so they cause no scrolling either.
void ChatViewController::AddMessage(const NarrativeStoryMessagePtr& message)
{
    switch (message->MessageType()) {
    case NarrativeStoryMessageType::StatusMessage:
        if (const auto cell =
                m_uiViewFactory->Create<ChatStatusMessageCellView>(&m_listRootRectTransform->GetTransform())) {
            cell->ConfigureView(*message);
            m_cells.push_back(cell);
        }
        break;
    case NarrativeStoryMessageType::Message:
    case NarrativeStoryMessageType::MissionMessage: {
        // Has to run before m_characterOnLastMessage is overwritten below, because it compares
        // this line's sender with the previous one. It may also move m_currentIconCharacter, whose
        // name is then stored.
        std::optional<Task<Ref<Sprite>>> portrait = DecidePortrait(*message);
        // The bubble takes its place at once; a portrait still loading must not move it behind later lines.
        if (message->MessageType() == NarrativeStoryMessageType::MissionMessage)
            AddMissionBubble(std::move(portrait));
        else if (const Ref<ChatMessageBubbleCellView> cell = AddMessageBubble(*message); cell && portrait)
            ShowPortraitWhenLoaded(cell, message, std::move(*portrait));
        m_characterOnLastMessage =
            message->IsFromPlayer() ? std::string(CHARACTER_ID_AS_PLAYER) : EnumName(m_currentIconCharacter);
        break;
    }
    default:
        return;
    }
    AfterBubble();
}

// Takes its arguments by value, so they outlive the call that started the load. The cell is tested
// after the wait because the list may have been emptied by then.
Task<> ChatViewController::ShowPortraitWhenLoaded(Ref<ChatMessageBubbleCellView> cell, NarrativeStoryMessagePtr message,
                                                  Task<Ref<Sprite>> portrait)
{
    const Ref<Sprite> sprite = co_await portrait;
    // A portrait that cannot be loaded leaves its bubble without one.
    if (sprite && cell)
        cell->ConfigureView(*message, sprite);
}

Ref<ChatMessageBubbleCellView> ChatViewController::AddMessageBubble(const NarrativeStoryMessage& message)
{
    const auto cell = m_uiViewFactory->Create<ChatMessageBubbleCellView>(&m_listRootRectTransform->GetTransform());
    if (!cell)
        return {};
    // Filled without a sprite first so that the text shows at once; ShowPortraitWhenLoaded
    // configures the same cell a second time when an image arrives.
    cell->ConfigureView(message, nullptr);
    cell->OnAvatarTap() += {this, &ChatViewController::OnAvatarDidTap};
    m_cells.push_back(cell);
    return cell;
}

void ChatViewController::AddMissionBubble(std::optional<Task<Ref<Sprite>>> portrait)
{
    const auto cell = m_uiViewFactory->Create<ChatMissionBubbleCellView>(&m_listRootRectTransform->GetTransform());
    if (!cell)
        return;
    cell->OnAvatarTap() += {this, &ChatViewController::OnAvatarDidTap};
    // Enters the list before its content is known, which fixes its place while the portrait and
    // the mission details are still on their way.
    m_cells.push_back(cell);
    ConfigureMissionBubble(cell, std::move(portrait));
}

// Waits for the portrait, if there is one, and then asks for the details, so the card is filled in
// one go with its sprite.
Task<> ChatViewController::ConfigureMissionBubble(Ref<ChatMissionBubbleCellView> bubble,
                                                  std::optional<Task<Ref<Sprite>>> portrait)
{
    Ref<Sprite> sprite;
    if (portrait)
        sprite = co_await std::move(*portrait);
    if (!bubble)
        co_return;
    m_narrativeManager->GetThreadDetails(m_threadID,
                                         {this,
                                          [this, bubble, sprite](const ContactThreadDetailsPtr& details) {
                                              // The bubble is tested again because it can
                                              // disappear between the request and the answer.
                                              // Without a mission and its display there is nothing
                                              // to fill it with.
                                              if (!bubble || !details || !details->Mission || !details->MissionDisplay)
                                                  return;
                                              bubble->ConfigureView(details->Mission->Proto.State,
                                                                    *details->MissionDisplay, sprite);
                                              // Connected once the card shows its mission, so taps
                                              // on a card that is still empty open and turn in
                                              // nothing.
                                              bubble->OnTap() += {this, &ChatViewController::OnMissionDetailsDidTap};
                                              bubble->OnTurnInTap() += {this, &ChatViewController::OnTurnInDidTap};
                                          }},
                                         false);
}

void ChatViewController::AfterBubble()
{
    // New cells are created under the same parent and would otherwise end up below the typing
    // indicator, which belongs after the last line.
    m_typingIndicatorView->GetTransform().SetAsLastSibling();
    ScrollToBottom(false);
}

// Does nothing while the screen is inactive; ConfigureViews scrolls again for bubbles added before
// then. The rebuild is started first, and the scroll itself waits a frame, so that it works with
// the new content height.
void ChatViewController::ScrollToBottom(bool animates)
{
    if (!GetSceneObject().IsActiveInHierarchy())
        return;
    StartRoutine(Nerin::RebuildNextFrame(m_listRootRectTransform));
    StartRoutine(ScrollToBottomRoutine(animates));
}

// Position 0 is the bottom of the list. An animated scroll moves there linearly from where it
// stood at the start: from 0.5 with a duration of 0.3, an elapsed time of 0.15 gives t = 0.5 and a
// position of 0.25. A duration of 0 gives t = 1 on the first pass, which also avoids the division.
Routine ChatViewController::ScrollToBottomRoutine(bool animates)
{
    co_await NextFrame();
    if (!animates) {
        m_scrollRect->SetNormalizedPosition(Axis::Vertical, 0);
        co_return;
    }
    const float from = m_scrollRect->NormalizedPosition().y;
    float elapsed = 0;
    while (elapsed <= m_scrollTransitionDuration) {
        elapsed += Time::DeltaTime();
        const float t = m_scrollTransitionDuration > 0 ? std::min(elapsed / m_scrollTransitionDuration, 1.f) : 1.f;
        m_scrollRect->SetNormalizedPosition(Axis::Vertical, from + (0 - from) * t);
        co_await NextFrame();
    }
    // Sets the exact end position, whatever the last frame's step left or a layout change moved
    // during the animation.
    m_scrollRect->SetNormalizedPosition(Axis::Vertical, 0);
}

void ChatViewController::ToggleChoiceViewVisibility(bool show, bool animates)
{
    // The spacer makes room in the list for the choices, so it follows their visibility, and
    // showing them scrolls the last lines back into view.
    if (m_choiceSpacer)
        m_choiceSpacer->SetActive(show);
    m_choiceView->Toggle(show, animates);
    if (show)
        ScrollToBottom(true);
}

Routine ChatViewController::ShowChoicesAfterDelay()
{
    // Unscaled time keeps the delay running when the game's time scale is slowed or zero.
    Tarrow::Timer delay(Tarrow::TimeScale::Unscaled);
    delay.Start();
    while (!delay.HasElapsed(m_narrativeSettings->ShowChoiceDelay()))
        co_await NextFrame();
    ToggleChoiceViewVisibility(true, true);
}

void ChatViewController::OnChoiceDidSelect(int index)
{
    // Hidden before the commit, so the same choices cannot be tapped again while the answer is
    // pending. A result other than Success brings them back for another try.
    ToggleChoiceViewVisibility(false, true);
    m_narrativeManager->GetThreadDetails(m_threadID,
                                         {this,
                                          [this, index](const ContactThreadDetailsPtr& details) {
                                              m_storyManager->CommitChoice(
                                                  details, index,
                                                  {this, [this](const UpdateContactThreadResult& result) {
                                                       if (result.Status != UpdateContactThreadResultStatus::Success)
                                                           ToggleChoiceViewVisibility(true, true);
                                                   }});
                                          }},
                                         false);
}

void ChatViewController::OnMissionDetailsDidTap()
{
    m_narrativeManager->GetThreadDetails(
        m_threadID,
        {this,
         [this](const ContactThreadDetailsPtr& details) {
             if (!CanShowMission(details))
                 return;
             // The lambda holds its own copy of the details pointer, since the modal may be
             // prepared after this callback has returned.
             Present<MissionModalViewController>(true, {this, [details](MissionModalViewController& modal) {
                                                            modal.Prepare(details->Mission->State,
                                                                          *details->MissionDisplay, details->Character);
                                                        }});
         }},
        false);
}

void ChatViewController::OnTurnInDidTap()
{
    m_narrativeManager->GetThreadDetails(
        m_threadID,
        {this,
         [this](const ContactThreadDetailsPtr& details) {
             if (!CanShowMission(details))
                 return;
             // Copied out as a number, so the result handler does not depend on the details still
             // being there when the turn-in is answered.
             const int64_t missionID = details->MissionDisplay->MissionId;
             m_narrativeManager->TurnInMission(missionID, {this, [this, missionID](const TurnInMissionResult& result) {
                                                               OnTurnedIn(missionID, result);
                                                           }});
         }},
        false);
}

// A failed turn-in changes nothing, so the card keeps its button and the player can try again. On
// success the reward box is presented first, then the signal tells the cards and this screen to
// drop their mission controls.
void ChatViewController::OnTurnedIn(int64_t missionID, const TurnInMissionResult& result)
{
    if (!result.DidSucceed())
        return;
    const std::vector<Reward> rewards = result.Rewards;
    // The closing callback is not tied to this screen, which may be gone when the box finishes. It
    // therefore captures the bus, the ID and the rewards, and never this.
    const Ref<SignalBus> bus = m_signalBus;
    LootBoxViewControllerOptions options(rewards, LootBoxID(LootBoxType::Mission), Unowned([bus, missionID, rewards] {
                                             if (bus)
                                                 bus->Fire(MissionDidFinishCollectingRewardsSignal{missionID, rewards});
                                         }),
                                         std::nullopt, LootBoxRewardType::Mission);
    Present<LootBoxViewController>(true, {this, [options](LootBoxViewController& box) { box.Prepare(options); }});
    m_signalBus->Fire(MissionDidTurnInSignal{missionID});
}

void ChatViewController::OnTypingIndicatorDidTap()
{
    // Asks for a skip through a signal and changes nothing here; the indicator is shown or hidden
    // when the typing status signal arrives.
    m_signalBus->Fire(SkipNarrativeStorySignal{m_threadID});
}

void ChatViewController::OnSignalFired(const ChatTypingStatusDidChangeSignal& signal)
{
    if (signal.ThreadID != m_threadID)
        return;
    // The end of typing means online, not offline: the contact is merely between lines. The end of
    // the thread has its own handler.
    SetStatus(signal.IsTyping ? m_narrativeSettings->StatusTypingTemplateId()
                              : m_narrativeSettings->StatusOnlineTemplateId());
    if (signal.IsTyping)
        m_typingIndicatorView->Show();
    else
        m_typingIndicatorView->Hide();
}

void ChatViewController::OnSignalFired(const ChatDidSendMessageSignal& signal)
{
    if (signal.Message && signal.ThreadID == m_threadID)
        AddMessage(signal.Message);
}

void ChatViewController::OnSignalFired(const ChatDidProvideChoicesSignal& signal)
{
    if (signal.ThreadID != m_threadID)
        return;
    // The choices are filled in while the view is still hidden and appear after the delay, which
    // leaves time to read the last line.
    m_choiceView->ConfigureChoices(signal.Choices);
    StartRoutine(ShowChoicesAfterDelay());
}

void ChatViewController::OnSignalFired(const ContactThreadDidUpdateSignal& signal)
{
    if (!signal.ThreadDetails || signal.ThreadDetails->ThreadID != m_threadID)
        return;
    ShowMissionObjects(signal.ThreadDetails->HasMission());
    // Handles the ended case alone. For a running story the status is left as it is, so an update
    // does not overwrite a typing status.
    if (const auto story = m_storyManager->TryGetStory(m_threadID); story && story->HasEnded())
        SetStatus(m_narrativeSettings->StatusOfflineTemplateId());
}

void ChatViewController::OnSignalFired(const ContactThreadDidEndSignal& signal)
{
    if (signal.ThreadID == m_threadID)
        SetStatus(m_narrativeSettings->StatusOfflineTemplateId());
}

void ChatViewController::OnSignalFired(const ContactThreadSpeakerDidChangeSignal& signal)
{
    // Recorded but not shown yet. If the speaker changes from A to B and the player writes next,
    // that bubble is unaffected; the contact's following line then loads B's portrait.
    if (signal.ThreadID == m_threadID)
        m_nextIconCharacter = signal.Character;
}

void ChatViewController::OnSignalFired(const MissionDidTurnInSignal& signal)
{
    // The signal names a mission and not a thread, so the manager has to map it back before it can
    // be compared.
    if (m_narrativeManager->GetThreadIDForMission(signal.MissionID) == m_threadID)
        ShowMissionObjects(false);
}

void ChatViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // Clears active views left in the list, such as sample bubbles from the layout, before real
    // ones are added. The typing indicator is spared because it is reused, and the list root
    // because destroying it would take the whole list along. Inactive views stay.
    for (const Ref<Nerin::UIView>& view : m_listRootRectTransform->GetComponentsInChildren<Nerin::UIView>())
        if (view && view->GetSceneObject().IsActiveInHierarchy() && view != m_typingIndicatorView
            && &view->GetTransform() != &m_listRootRectTransform->GetTransform())
            Destroy(view->GetSceneObject());
    m_cells.clear();
    m_choiceView->OnSelectChoice() += {this, &ChatViewController::OnChoiceDidSelect};
}

void ChatViewController::ConfigureViews()
{
    // Bubbles may have been added while the screen was inactive, when ScrollToBottom returns
    // early, so the list is brought to its end here.
    ScrollToBottom(false);
}

void ChatViewController::BackDismiss()
{
    // The back action follows the dismiss button: if that button is missing, hidden or not
    // interactable, back does nothing, so it cannot leave a chat that the button would not.
    if (m_dismissButton && m_dismissButton->GetSceneObject().IsActiveInHierarchy() && m_dismissButton->IsInteractable())
        UIViewController::BackDismiss();
}

void ChatViewController::ViewWillDisappear()
{
    UIViewController::ViewWillDisappear();
    // Pauses the story rather than ending it, so its lines do not run on while nobody sees them.
    m_storyManager->PauseStory(m_threadID);
}

void ChatViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    // Undoes the subscription from ViewWillLoad, so that loading the screen again does not handle
    // each choice twice. The view may already be destroyed at this point, hence the check.
    if (m_choiceView)
        m_choiceView->OnSelectChoice() -= {this, &ChatViewController::OnChoiceDidSelect};
}

} // namespace Tavro
