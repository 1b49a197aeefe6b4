/*
 * Fills the views that present contacts outside the chat itself, from wiggling previews and
 * conversation lines to the chat button and the communications screen. Contact details come from
 * the narrative manager through callbacks, and a view turns them into elements, texts and
 * indicators. Signals lead back into the same configuring methods, so these have to cope with
 * being run again over what they built before. Portraits load in coroutines that end after the
 * view is filled, and taps travel outward as events carrying a character, a thread ID or the view.
 */
#include "missions/chat/ContactViews.h"

#include "ui/progress/ProgressBarUIView.h"

#include "engine/animation/Animator.h"
#include "engine/base/Enum.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "missions/api/narrative/ContactDataDetails.h"
#include "missions/api/narrative/INarrativeManager.h"
#include "missions/narrative/NarrativeSettings.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "ui/kit/UITextView.h"
#include "ui/progress/ProgressBarUIView.h"
#include "ui/screens/UIViewFactory.h"
#include "ui/tabs/UITabsView.h"

namespace Tavro {

namespace {

using MissionState = Protos::Mission::MissionProto::Types::MissionState;

// Shared by the chat previews and a contact's list of conversations, so that both leave out the
// same threads: archived ones and those from a daily pool.
bool IsOpenThread(const ContactThreadDetails& details)
{
    return details.ConversationState != ContactConversationState::Archived
           && !ContactProtoExtensions::IsDailyPool(details.PoolType);
}

} // namespace

void ContactDetailsUIViewBase::Describe(TypeBuilder<ContactDetailsUIViewBase>& type)
{
    using Self = ContactDetailsUIViewBase;
    // The animator and the portrait archive may be missing. Without the first a wiggle has no
    // effect, and without the second the image keeps what it was authored with.
    type.Field<&Self::m_characterPortraitImage>()
        .Field<&Self::m_wiggleTriggerName>(Optional)
        .Field<&Self::m_animator>(Optional)
        .Inject(&Self::m_portraitArchive, Optional);
}

void ContactDetailsUIViewBase::OnAwake()
{
    // Hashed once here, after the authored name is in place, so that a wiggle needn't hash the
    // string again.
    m_wiggleTriggerHash = Animator::Hash(m_wiggleTriggerName);
}

void ContactDetailsUIViewBase::Set(const ContactDataDetails& details)
{
    // The task isn't awaited: Set returns while the portrait may still be loading, and the image
    // keeps its former sprite until then.
    if (m_portraitArchive)
        LoadPortrait(this, details.Character());
}

Task<> ContactDetailsUIViewBase::LoadPortrait(Ref<ContactDetailsUIViewBase> self, Protos::Common::Character character)
{
    const Ref<Sprite> sprite = co_await self->m_portraitArchive->GetAsync(character);
    // A portrait that arrives after its view is gone is dropped.
    if (sprite && self && self->m_characterPortraitImage)
        self->m_characterPortraitImage->SetOverrideSprite(sprite);
}

void ContactDetailsUIViewBase::TriggerWiggle(float delayTimeSeconds)
{
    // A waiting wiggle keeps its own time. Starting another would overwrite the handle and leave
    // two routines running.
    if (m_wiggleRoutine.IsRunning())
        return;
    // Without a delay no routine is needed, so the first preview of a round wiggles in the same
    // frame.
    if (delayTimeSeconds <= 0) {
        TriggerWiggleImmediate();
        return;
    }
    m_wiggleRoutine = StartRoutine(WiggleAfter(delayTimeSeconds));
}

Routine ContactDetailsUIViewBase::WiggleAfter(float delayTimeSeconds)
{
    // Unscaled time lets the wiggle come on time even when the game's time is slowed or stopped.
    Tarrow::Timer timer(Tarrow::TimeScale::Unscaled);
    timer.Start();
    // Checked once a frame, so the wiggle falls on the first frame at or after the delay and never
    // before it.
    while (!timer.HasElapsed(delayTimeSeconds))
        co_await NextFrame();
    TriggerWiggleImmediate();
}

void ContactDetailsUIViewBase::TriggerWiggleImmediate()
{
    if (m_animator)
        m_animator->SetTrigger(m_wiggleTriggerHash);
}

void ChatPreviewUIView::Describe(TypeBuilder<ChatPreviewUIView>& type)
{
    type.NoMembers();
}

void MissionPreviewUIView::Describe(TypeBuilder<MissionPreviewUIView>& type)
{
    type.Field<&MissionPreviewUIView::m_progressBarView>(Optional);
}

void MissionPreviewUIView::Set(const ContactDataDetails& details)
{
    // The base class loads the portrait, which is needed even when there is no progress bar.
    ContactDetailsUIViewBase::Set(details);
    if (!m_progressBarView)
        return;
    // The bar has room for one mission, so the first thread with a mission and its display decides
    // what it shows.
    for (const ContactThreadDetailsPtr& thread : details.ContactThreadDetails()) {
        if (!thread || !thread->HasMission() || !thread->MissionDisplay)
            continue;
        if (!thread->MissionDisplay->SuccessProgressions.empty()) {
            const MissionProgressionDisplay& progression = thread->MissionDisplay->SuccessProgressions.front();
            // The maximum goes first, so that the value is set against the new scale. A goal with
            // EndValue 5 and CurrentValue 2 gives a bar at 2 of 5.
            m_progressBarView->SetMaxValue(static_cast<float>(progression.EndValue));
            m_progressBarView->Set(static_cast<float>(progression.CurrentValue), true);
        }
        // Leaves even when that mission has no progression. The bar then keeps its values, and
        // later threads aren't looked at.
        return;
    }
}

void ChatPreviewFannedLayoutGroup::Describe(TypeBuilder<ChatPreviewFannedLayoutGroup>& type)
{
    type.NoMembers();
}

void MissionPreviewFannedLayoutGroup::Describe(TypeBuilder<MissionPreviewFannedLayoutGroup>& type)
{
    type.NoMembers();
}

void NarrativePreviewUIView::Describe(TypeBuilder<NarrativePreviewUIView>& type)
{
    using Self = NarrativePreviewUIView;
    type.Field<&Self::m_chatPreviewTemplate>()
        .Field<&Self::m_chatPreviews>()
        .Field<&Self::m_chatElementCount>(Optional)
        .Field<&Self::m_missionPreviewTemplate>()
        .Field<&Self::m_missionPreviews>()
        .Field<&Self::m_missionElementCount>(Optional)
        .Field<&Self::m_wiggleFrequencySeconds>(Optional)
        .Field<&Self::m_wiggleElementOffsetSeconds>(Optional)
        .Field<&Self::m_emptyMissionsView>()
        .Field<&Self::m_emptyChatView>()
        .Inject(&Self::m_narrativeManager)
        .Inject(&Self::m_narrativeSettings);
}

void NarrativePreviewUIView::OnStart()
{
    ConfigureViews();
    // Started here, so the first round of wiggles comes one full period after the view starts.
    m_wiggleTimer.Start();
}

void NarrativePreviewUIView::OnUpdate()
{
    if (!m_wiggleTimer.HasElapsed(m_wiggleFrequencySeconds))
        return;
    // One delay runs on through both stacks, so the wiggle passes along the missions and then the
    // chats. With 0.3 seconds between them and three previews in each stack, the delays are 0,
    // 0.3, 0.6, 0.9, 1.2 and 1.5.
    float delay = 0;
    for (const auto& preview : m_missionPreviews->Elements()) {
        if (preview)
            preview->TriggerWiggle(delay);
        // Added outside the null check, so an empty slot still takes its turn and the rhythm stays
        // even.
        delay += m_wiggleElementOffsetSeconds;
    }
    for (const auto& preview : m_chatPreviews->Elements()) {
        if (preview)
            preview->TriggerWiggle(delay);
        delay += m_wiggleElementOffsetSeconds;
    }
    // Without this restart the timer would remain elapsed and a round would begin in each frame.
    m_wiggleTimer.Start();
}

void NarrativePreviewUIView::ConfigureViews()
{
    m_narrativeManager->GetAllContactDataDetails(
        {this, [this](const std::vector<ContactDataDetails>& contacts) { Configure(contacts); }});
}

bool NarrativePreviewUIView::HasActiveMission(const ContactDataDetails& contact) const
{
    // The character who gives the daily missions is kept out of the mission stack, whatever the
    // manager says about its missions.
    if (contact.Character() == m_narrativeSettings->DailyMissionCharacter())
        return false;
    return m_narrativeManager->CharacterHasActiveMission(contact.Character());
}

bool NarrativePreviewUIView::HasActiveThread(const ContactDataDetails& contact)
{
    // Threads with a mission don't count here, as missions have a stack of their own. A contact
    // without threads gives false.
    return std::ranges::any_of(contact.ContactThreadDetails(), [](const ContactThreadDetailsPtr& details) {
        return IsOpenThread(*details) && !details->HasMission();
    });
}

template <class Group, class Element>
void NarrativePreviewUIView::AddOrUpdate(Group& group, const Ref<Element>& elementTemplate, int index,
                                         const ContactDataDetails& contact)
{
    // An element already at this index is filled anew, so a refresh creates only what is lacking.
    // Callers go up from 0 without gaps, which lets a newly added element land at the index asked
    // for.
    Ref<Element> element = group.TryGetElement(index);
    if (!element) {
        element = Instantiate(elementTemplate, group.GetTransform());
        group.AddElement(element);
    }
    if (element)
        element->Set(contact);
}

template <class Group>
void NarrativePreviewUIView::RemoveFrom(Group& group, int index)
{
    // Goes from the end so that a removal doesn't shift the indexes still to come. With three
    // elements and index 1, it removes 2 and then 1.
    for (int last = group.Count() - 1; last >= index; --last)
        group.RemoveAt(last, true);
}

void NarrativePreviewUIView::Configure(const std::vector<ContactDataDetails>& contacts)
{
    // Each index is both the next free slot and the number of previews filled so far, which is
    // what the trimming below relies on.
    int missionIndex = 0;
    int chatIndex = 0;
    for (const ContactDataDetails& contact : contacts) {
        // A contact can be in both stacks, so the two checks are independent. The index moves on
        // only when a preview was filled.
        if (missionIndex < m_missionElementCount && HasActiveMission(contact))
            AddOrUpdate(*m_missionPreviews, m_missionPreviewTemplate, missionIndex++, contact);
        if (chatIndex < m_chatElementCount && HasActiveThread(contact))
            AddOrUpdate(*m_chatPreviews, m_chatPreviewTemplate, chatIndex++, contact);
        // Stops early only when both stacks are full, since a later contact could still fill the
        // other one.
        if (missionIndex >= m_missionElementCount && chatIndex >= m_chatElementCount)
            break;
    }
    // Drops what is left from a longer earlier list. If four previews would now be two, this
    // removes those at 3 and 2.
    RemoveFrom(*m_chatPreviews, chatIndex);
    RemoveFrom(*m_missionPreviews, missionIndex);
    // Counted after the trimming, or leftovers would hide the empty view.
    m_emptyMissionsView->SetActive(m_missionPreviews->Count() == 0);
    m_emptyChatView->SetActive(m_chatPreviews->Count() == 0);
}

void ContactThreadPreviewCellView::Describe(TypeBuilder<ContactThreadPreviewCellView>& type)
{
    using Self = ContactThreadPreviewCellView;
    type.Field<&Self::m_threadTitleTextView>()
        .Field<&Self::m_hasMissionIndicator>()
        .Field<&Self::m_missionCompleteIndicator>();
}

void ContactThreadPreviewCellView::ConfigureView(const ContactThreadDetails& threadDetails)
{
    m_threadID = threadDetails.ThreadID;
    m_threadTitleTextView->SetText(threadDetails.Title);
    // A thread without a mission has no state, and an empty optional equals none of the states
    // below, so both indicators go off.
    const std::optional<MissionState> state =
        threadDetails.Mission ? std::optional(threadDetails.Mission->Proto.State) : std::nullopt;
    // A failed mission counts as done too, and shows the same indicator as a successful one.
    const bool isDone = state == MissionState::SUCCESS || state == MissionState::FAILED;
    m_missionCompleteIndicator->SetActive(isDone);
    m_hasMissionIndicator->SetActive(state == MissionState::ACTIVE);
    // The layout is redone only when an indicator is on and the cell is active on screen.
    if ((isDone || state == MissionState::ACTIVE) && GetSceneObject().IsActiveInHierarchy())
        Relayout();
}

void ContactThreadPreviewCellView::OnSignalFired(const ContactThreadDidUpdateSignal& signal)
{
    // The signal can be about another thread, so the cell takes only the one it was configured
    // with.
    if (signal.ThreadDetails && signal.ThreadDetails->ThreadID == m_threadID)
        ConfigureView(*signal.ThreadDetails);
}

void CommsFocusedBotInfoCell::Describe(TypeBuilder<CommsFocusedBotInfoCell>& type)
{
    using Self = CommsFocusedBotInfoCell;
    type.Field<&Self::m_botButton>()
        .Field<&Self::m_botPortraitImage>()
        .Field<&Self::m_threadsRootRectTransform>()
        .Inject(&Self::m_viewFactory)
        .Inject(&Self::m_narrativeManager)
        .Inject(&Self::m_portraitArchive, Optional);
}

void CommsFocusedBotInfoCell::OnAwake()
{
    m_botButton->OnTap() += {this, &CommsFocusedBotInfoCell::OnBotButtonTapped};
}

void CommsFocusedBotInfoCell::OnDestroy()
{
    if (m_botButton)
        m_botButton->OnTap() -= {this, &CommsFocusedBotInfoCell::OnBotButtonTapped};
}

Task<> CommsFocusedBotInfoCell::LoadPortrait(Ref<CommsFocusedBotInfoCell> self, Protos::Common::Character character)
{
    const Ref<Sprite> sprite = co_await self->m_portraitArchive->GetAsync(character);
    if (sprite && self && self->m_botPortraitImage)
        self->m_botPortraitImage->SetSprite(sprite);
}

void CommsFocusedBotInfoCell::Prepare(const ContactDataDetails& data)
{
    // Kept for the tap on the portrait, which reports this character.
    m_character = data.Character();
    if (m_portraitArchive)
        LoadPortrait(this, m_character);
    // The old lines are looked up under the root and not remembered, so lines authored in the
    // scene are cleared as well.
    m_threadCells = m_threadsRootRectTransform->GetComponentsInChildren<ContactThreadPreviewCellView>(true);
    for (const auto& cell : m_threadCells)
        if (cell)
            Destroy(cell->GetSceneObject());
    // The new cells aren't put in this list, as the next call finds them under the root again.
    m_threadCells.clear();
    for (const ContactThreadDetailsPtr& details : data.ContactThreadDetails()) {
        if (!IsOpenThread(*details))
            continue;
        const auto cell =
            m_viewFactory->Create<ContactThreadPreviewCellView>(&m_threadsRootRectTransform->GetTransform());
        if (!cell)
            continue;
        cell->ConfigureView(*details);
        // Copied out so that the tap handler holds just the ID and doesn't depend on the details
        // staying alive.
        const int64_t threadID = details->ThreadID;
        // Showing the line counts as seeing the thread's notice.
        m_narrativeManager->MarkThreadNotificationSeen(threadID);
        cell->OnTap() += {this, [this, threadID] { m_onThreadTap(threadID); }};
    }
    Relayout();
}

void CommsFocusedBotInfoCell::OnExpandDidChange(int index, bool)
{
    // The layout is redone first, so listeners that measure the cell see its new size.
    Relayout();
    m_onExpandTap(index);
}

void ChatButtonView::Describe(TypeBuilder<ChatButtonView>& type)
{
    using Self = ChatButtonView;
    type.Field<&Self::m_hasNewChatBool>(Optional)
        .Field<&Self::m_hasCompletedMissionBool>(Optional)
        .Field<&Self::m_animator>(Optional)
        .Inject(&Self::m_narrativeManager);
}

void ChatButtonView::OnStart()
{
    UIButton::OnStart();
    // Set before the first Configure. Until then OnEnable leaves the animator alone, so the button
    // isn't configured twice while it starts.
    m_isStarted = true;
    Configure();
}

void ChatButtonView::OnEnable()
{
    UIButton::OnEnable();
    // The animator forgets its parameters while its object is hidden, so a button shown again tells it anew.
    if (m_isStarted)
        Configure();
}

void ChatButtonView::Configure()
{
    if (!m_animator)
        return;
    // The answers come through callbacks, so each of them checks the animator again before using
    // it.
    m_narrativeManager->HasAnyNewChatThread({this, [this](bool hasNew) {
                                                 if (m_animator)
                                                     SetBool(*m_animator, m_hasNewChatBool, hasNew);
                                             }});
    m_narrativeManager->HasAnyCompletedMission({this,
                                                [this](bool hasCompleted) {
                                                    if (m_animator)
                                                        SetBool(*m_animator, m_hasCompletedMissionBool, hasCompleted);
                                                }},
                                               false);
}

void ContactGridView::Describe(TypeBuilder<ContactGridView>& type)
{
    using Self = ContactGridView;
    type.Field<&Self::m_image>().Field<&Self::m_nameTextView>().Field<&Self::m_chatButton>();
}

void ContactGridView::OnAwake()
{
    UIButton::OnAwake();
    // The chat button has its own tap, apart from the tap on the whole grid view, which is a
    // button too.
    m_chatButton->OnTap() += {this, &ContactGridView::OnChatTapped};
}

void ContactGridView::OnDestroy()
{
    // The button may already be gone when the grid view is destroyed.
    if (m_chatButton)
        m_chatButton->OnTap() -= {this, &ContactGridView::OnChatTapped};
    UIButton::OnDestroy();
}

void ContactGridView::ConfigureView(int dataIndex, const std::string& contactName)
{
    m_dataIndex = dataIndex;
    m_nameTextView->SetText(contactName);
}

void CommunicationsViewController::Describe(TypeBuilder<CommunicationsViewController>& type)
{
    type.Field<&CommunicationsViewController::m_tabsView>();
}

void CommunicationsViewController::ConfigureViews()
{
    // The tab's label is the enumerator's own name, so renaming it changes what is handed to the
    // tabs.
    m_tabsView->SetTabs({EnumName(Tabs::ID_TAB_NEWS)});
    m_tabsView->OnSelect += {this, &CommunicationsViewController::OnTabSelected};
}

void CommunicationsViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    // Undoes the subscription made in ConfigureViews, so that loading the screen again doesn't
    // leave two handlers.
    if (m_tabsView)
        m_tabsView->OnSelect -= {this, &CommunicationsViewController::OnTabSelected};
}

} // namespace Tavro
