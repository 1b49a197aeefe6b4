/*
 * Runs a tabbed screen of chats, missions and daily missions, whose rows are rebuilt from contact
 * data for the selected tab. GenerateCells clears the rows and asks the narrative manager for the
 * contacts, and OnContactsDidArrive fills the list; a build number shared by these steps lets late
 * replies be dropped. A mission row holds one character's threads as preview cells, whose taps
 * open the mission's modal, turn it in or pass a thread ID up to the screen. After a turn-in the
 * row shows a loot box and then reloads its own contact.
 */
#include "missions/screens/MissionsViewController.h"

#include "account/api/player/IPlayerGameMasterTemplates.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/screens/IBotScreens.h"
#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "core/api/rpc/ServerTime.h"
#include "core/api/util/TimeUtility.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "missions/MissionResults.h"
#include "missions/api/MissionSignals.h"
#include "missions/api/narrative/ContactDataDetails.h"
#include "missions/api/narrative/INarrativeManager.h"
#include "missions/api/streaks/GetStreaksResult.h"
#include "missions/api/streaks/IStreaksManager.h"
#include "missions/chat/ChatViewController.h"
#include "missions/chat/ContactViews.h"
#include "missions/narrative/NarrativeSettings.h"
#include "missions/screens/MissionModalViewController.h"
#include "missions/screens/MissionViews.h"
#include "missions/streaks/StreakScreens.h"
#include "signals/SignalBus.h"
#include "ui/api/modals/InfoModalType.h"
#include "ui/kit/Relayout.h"
#include "ui/kit/UITextView.h"
#include "ui/layout/LayoutGroups.h"
#include "ui/screens/UIViewFactory.h"
#include "ui/screens/UIWindow.h"
#include "ui/tabs/UITabsView.h"
#include "widgets/help/HelpModal.h"
#include "widgets/images/CharacterPortraitImageView.h"
#include "widgets/lootbox/LootBoxViewController.h"
#include "widgets/rewards/MissionRewardCellView.h"

namespace Tavro {

namespace {

using MissionState = Mission::MissionState;

// Previews show just the first success progression. The pointer reaches into the given display, so
// it must not be kept beyond it; null means no display or no progressions.
const MissionProgressionDisplay* FirstSuccessProgression(const std::optional<MissionDisplay>& display)
{
    return display && !display->SuccessProgressions.empty() ? &display->SuccessProgressions.front() : nullptr;
}

std::string PreviewTitle(const ContactThreadDetails& thread)
{
    return thread.MissionDisplay && !thread.MissionDisplay->Title.empty() ? thread.MissionDisplay->Title : thread.Title;
}

// Searches the tree below the root and not the list, so cells of this type that were never listed
// go too. Clearing the list afterwards leaves no references to destroyed cells.
template <class Cell>
void DestroyCellsBelow(const Ref<RectTransform>& root, std::vector<Ref<Cell>>& cells)
{
    for (const Ref<Cell>& cell : root->GetComponentsInChildren<Cell>(true))
        Destroy(&cell->GetSceneObject());
    cells.clear();
}

} // namespace

void MissionThreadPreviewCell::Describe(TypeBuilder<MissionThreadPreviewCell>& type)
{
    using Self = MissionThreadPreviewCell;
    type.Field<&Self::m_titleTextView>()
        .Field<&Self::m_subTitleTextView>()
        .Field<&Self::m_progressRatioTextView>()
        .Field<&Self::m_rewardsLabelTextView>(Optional)
        .Field<&Self::m_rewardsListRectTransform>()
        .Field<&Self::m_progressBarImage>()
        .Field<&Self::m_progressBarContainer>()
        .Field<&Self::m_turnInDisplay>()
        .Field<&Self::m_botIconImageView>()
        .Field<&Self::m_chatButton>()
        .Field<&Self::m_turnInButton>()
        .Inject(&Self::m_settings)
        .Inject(&Self::m_characterLoadoutManager, Optional)
        .Inject(&Self::m_viewFactory)
        .Inject(&Self::m_playerGameMasterTemplates, Optional);
}

void MissionThreadPreviewCell::ConfigureView(const ContactThreadDetails& thread)
{
    m_botIconImageView->SetImage(thread.Character);
    m_titleTextView->SetText(PreviewTitle(thread));
    m_subTitleTextView->SetText(thread.MissionDisplay ? thread.MissionDisplay->Description : std::string());
    // Threads of the daily mission character show no description.
    m_subTitleTextView->GetSceneObject().SetActive(thread.Character != m_settings->DailyMissionCharacter());
    // The parent is switched, not the text, so everything grouped with the ratio shows or hides
    // together.
    if (const Ref<Transform> group = m_progressRatioTextView->GetTransform().Parent())
        group->GetSceneObject().SetActive(thread.HasMission());
    if (const MissionProgressionDisplay* progression = FirstSuccessProgression(thread.MissionDisplay)) {
        const int32_t current = progression->CurrentValue;
        const int32_t end = progression->EndValue;
        m_progressRatioTextView->SetText(MissionProgressRatio(current, end));
        m_progressBarImage->SetFillAmount(MissionProgressFill(current, end));
        // The bar and the turn-in display take turns: 3 of 5 shows the bar, 5 of 5 the turn-in
        // display. An end of 0 counts as reached.
        m_turnInDisplay->SetActive(current >= end);
        m_progressBarContainer->SetActive(current < end);
    } else {
        m_turnInDisplay->SetActive(false);
    }
    const std::vector<Reward> rewards =
        thread.MissionDisplay ? thread.MissionDisplay->Rewards() : std::vector<Reward>{};
    // Hides the group around the list as well, so no label is left over an empty space.
    if (const Ref<Transform> group = m_rewardsListRectTransform->GetTransform().Parent())
        group->GetSceneObject().SetActive(!rewards.empty());
    if (thread.MissionDisplay)
        GenerateRewards(thread, rewards);
}

void MissionThreadPreviewCell::GenerateRewards(const ContactThreadDetails&, const std::vector<Reward>& rewards)
{
    // Old cells go first, or configuring the same cell again would add a second set beside them.
    DestroyCellsBelow(m_rewardsListRectTransform, m_missionRewardCells);
    m_missionRewardCells = GenerateMissionRewards(*m_viewFactory, &m_rewardsListRectTransform->GetTransform(), rewards,
                                                  m_playerGameMasterTemplates.Get(), m_characterLoadoutManager.Get());
}

// Adds to the button's handlers and does not replace them, so set it once per cell; two calls
// would run both actions on one tap.
void MissionThreadPreviewCell::SetChatButtonOnTap(Callback<> action)
{
    m_chatButton->OnTap() += std::move(action);
}

void MissionThreadPreviewCell::SetTurnInButtonOnTap(Callback<> action)
{
    m_turnInButton->OnTap() += std::move(action);
}

void DailyMissionThreadPreviewCell::Describe(TypeBuilder<DailyMissionThreadPreviewCell>& type)
{
    using Self = DailyMissionThreadPreviewCell;
    type.Field<&Self::m_titleTextView>()
        .Field<&Self::m_subTitleTextView>()
        .Field<&Self::m_progressRatioTextView>()
        .Field<&Self::m_progressBarImage>()
        .Field<&Self::m_progressionContainer>()
        .Field<&Self::m_turnInDisplay>()
        .Field<&Self::m_subTitleTextContainer>()
        .Field<&Self::m_completedAudioEventName>(Optional)
        .Field<&Self::m_uncompletedAudioEventName>(Optional)
        .Inject(&Self::m_settings);
}

void DailyMissionThreadPreviewCell::ConfigureView(const ContactThreadDetails& thread)
{
    const bool daily = thread.Character == m_settings->DailyMissionCharacter();
    m_titleTextView->SetText(PreviewTitle(thread));
    const std::string subtitle = thread.MissionDisplay ? thread.MissionDisplay->Description : std::string();
    m_subTitleTextView->SetText(subtitle);
    m_subTitleTextView->GetSceneObject().SetActive(!daily);
    // The container needs its own test: a description that is empty hides it even for a character
    // who isn't the daily one.
    m_subTitleTextContainer->SetActive(!daily && !subtitle.empty());
    if (const Ref<Transform> group = m_progressRatioTextView->GetTransform().Parent())
        group->GetSceneObject().SetActive(thread.HasMission());
    if (const MissionProgressionDisplay* progression = FirstSuccessProgression(thread.MissionDisplay)) {
        const int32_t current = progression->CurrentValue;
        const int32_t end = progression->EndValue;
        m_progressRatioTextView->SetText(MissionProgressRatio(current, end));
        m_progressBarImage->SetFillAmount(MissionProgressFill(current, end));
        const bool finished = current >= end;
        // Only daily threads swap the bar for the turn-in display. At 3 of 3 a daily thread hides
        // its progress and offers the turn-in, while another thread keeps its full bar.
        m_turnInDisplay->SetActive(finished && daily);
        SetAudioEvent(finished && daily ? m_completedAudioEventName : m_uncompletedAudioEventName);
        m_progressionContainer->SetActive(!daily || !finished);
    } else {
        SetAudioEvent(m_uncompletedAudioEventName);
        m_turnInDisplay->SetActive(false);
        m_progressionContainer->SetActive(false);
    }
    // The parts switched on and off above change the cell's size.
    Relayout();
}

void MissionThreadCell::Describe(TypeBuilder<MissionThreadCell>& type)
{
    using Self = MissionThreadCell;
    type.Field<&Self::m_botButton>()
        .Field<&Self::m_botIconImageView>()
        .Field<&Self::m_threadsRootRectTransform>()
        .Field<&Self::m_resetCountdownTextView>()
        .Inject(&Self::m_settings)
        .Inject(&Self::m_viewFactory)
        .Inject(&Self::m_narrativeManager)
        .Inject(&Self::m_uiWindow)
        .Inject(&Self::m_signalBus);
}

void MissionThreadCell::OnAwake()
{
    UIView::OnAwake();
    m_botButton->OnTap() += {this, &MissionThreadCell::OnBotDidTap};
}

// Takes back the handler from OnAwake while the button is still there, before the base class
// cleans up.
void MissionThreadCell::OnDestroy()
{
    m_botButton->OnTap() -= {this, &MissionThreadCell::OnBotDidTap};
    UIView::OnDestroy();
}

// Fills the row from one contact. It runs again on the same row after rewards are collected, so it
// must reset whatever an earlier call left behind.
void MissionThreadCell::Prepare(const ContactDataDetails& data)
{
    m_character = data.Character();
    if (m_character == m_settings->DailyMissionCharacter())
        m_botButton->GetSceneObject().SetActive(true);
    const auto& threads = data.ContactThreadDetails();
    const ContactThreadDetailsPtr first = threads.empty() ? nullptr : threads.front();
    // The countdown follows the first thread alone, and a limit of 0 means there is none. Clearing
    // the stored limit makes OnUpdate stop early.
    if (first && first->MissionDisplay && first->MissionDisplay->TimeLimit != 0) {
        m_resetTimeLimit = first->MissionDisplay->TimeLimit;
        m_resetCountdownTextView->GetSceneObject().SetActive(true);
    } else {
        m_resetTimeLimit.reset();
        m_resetCountdownTextView->GetSceneObject().SetActive(false);
    }
    m_botIconImageView->SetImage(m_character);
    ResetCells();
    const bool daily = m_character == m_settings->DailyMissionCharacter();
    for (const ContactThreadDetailsPtr& thread : threads) {
        // Only active missions and those ready to turn in get a cell. HasMission is asked before
        // Mission is dereferenced, so keep this order.
        if (!thread || !thread->HasMission()
            || (thread->Mission->State != MissionState::Active && thread->Mission->State != MissionState::Success))
            continue;
        if (daily) {
            const auto cell =
                m_viewFactory->Create<DailyMissionThreadPreviewCell>(&m_threadsRootRectTransform->GetTransform());
            if (!cell)
                continue;
            cell->ConfigureView(*thread);
            // The handler holds its own copy of the thread pointer, because the loop variable is
            // gone when the tap comes.
            cell->OnTap() += {this, [this, thread] { OnDailyMissionDidTap(thread); }};
            m_cellsDaily.push_back(cell);
        } else {
            const auto cell =
                m_viewFactory->Create<MissionThreadPreviewCell>(&m_threadsRootRectTransform->GetTransform());
            if (!cell)
                continue;
            cell->ConfigureView(*thread);
            const int64_t threadID = thread->ThreadID;
            cell->SetChatButtonOnTap({this, [this, threadID] { OnThreadDidTap(threadID); }});
            // Despite its name, the handler also serves threads that aren't daily: it turns in a
            // successful mission and opens the modal for an active one.
            cell->SetTurnInButtonOnTap({this, [this, thread] { OnDailyMissionDidTap(thread); }});
            m_cells.push_back(cell);
        }
        // Reached only by threads that got a cell, so one that was skipped keeps its notification.
        m_narrativeManager->MarkThreadNotificationSeen(thread->ThreadID);
    }
    Rebuild();
}

void MissionThreadCell::ResetCells()
{
    DestroyCellsBelow(m_threadsRootRectTransform, m_cellsDaily);
    DestroyCellsBelow(m_threadsRootRectTransform, m_cells);
}

// Lays out from the inside out, first the threads, then this row, then the list around it, since
// each outer size depends on the inner ones. An inactive row starts no routines.
void MissionThreadCell::Rebuild()
{
    if (!GetSceneObject().IsActiveInHierarchy())
        return;
    StartRoutine(RebuildLayout(m_threadsRootRectTransform));
    StartRoutine(RebuildLayout());
    if (const Ref<Transform> parent = GetTransform().Parent())
        if (const auto layout = parent->GetSceneObject().GetComponent<RectTransform>())
            StartRoutine(RebuildLayout(layout));
}

void MissionThreadCell::OnUpdate()
{
    if (!m_resetTimeLimit || *m_resetTimeLimit == 0)
        return;
    // The limit is a point in server time, not a length, so it is compared with the server's clock
    // and not the device's. With a deadline of 14:00:00 and a time of 12:58:57, the parts are 01,
    // 01 and 03.
    const DateTime deadline = TimeUtility::ServerUnixTimeToUTC(*m_resetTimeLimit);
    const DateTime now = ServerTime::UTCNow();
    // At the exact deadline the text still shows zeros; it is hidden only once that moment has
    // passed.
    if (now > deadline) {
        m_resetCountdownTextView->GetSceneObject().SetActive(false);
        return;
    }
    m_resetCountdownTextView->SetText(
        Localized(m_settings->DailyMissionsCountdownFormatStringID(), MissionCountdownParts(deadline - now)));
}

void MissionThreadCell::OnBotDidTap()
{
    // The daily mission character opens no details from its row.
    if (m_character == m_settings->DailyMissionCharacter())
        return;
    m_onBotTap(m_character);
}

void MissionThreadCell::OnThreadDidTap(int64_t threadID)
{
    m_onThreadTap(threadID);
}

// Decides what a tap on a thread means: a mission in the Success state is turned in, any other is
// shown in the modal. Nothing happens while a turn-in or its reward screen is under way, so a
// quick second tap can't send the mission twice.
void MissionThreadCell::OnDailyMissionDidTap(const ContactThreadDetailsPtr& thread)
{
    if (m_isShowingRewards || !thread)
        return;
    if (thread->Mission && thread->Mission->State == MissionState::Success) {
        TurnIn(thread);
        return;
    }
    if (!thread->Mission || !thread->MissionDisplay)
        return;
    // State, display and character are copied into the callback, so setting up the modal doesn't
    // depend on this row's thread.
    m_uiWindow->Present<MissionModalViewController>(
        true, {this, [state = thread->Mission->State, display = *thread->MissionDisplay, character = thread->Character](
                         MissionModalViewController& modal) { modal.Prepare(state, display, character); }});
}

void MissionThreadCell::TurnIn(const ContactThreadDetailsPtr& thread)
{
    if (!thread || !thread->Mission || !thread->MissionDisplay || thread->Mission->State == MissionState::Turned_In)
        return;
    // Set before the request, so that a reply arriving at once can clear it again; set afterwards,
    // it could stay on and block all taps.
    m_isShowingRewards = true;
    const int64_t missionID = thread->MissionDisplay->MissionId;
    m_narrativeManager->TurnInMission(
        missionID, {this, [this, missionID](const TurnInMissionResult& result) { OnTurnedIn(missionID, result); }});
}

void MissionThreadCell::OnTurnedIn(int64_t missionID, const TurnInMissionResult& result)
{
    if (!result.DidSucceed()) {
        // Lifts the block, so the player can try again after a failure.
        m_isShowingRewards = false;
        return;
    }
    // The flag stays set while the box is open; OnRewardsCollected, passed here as the completion,
    // clears it.
    const LootBoxViewControllerOptions options(result.Rewards, LootBoxID(LootBoxType::Mission),
                                               {this, &MissionThreadCell::OnRewardsCollected}, std::nullopt,
                                               LootBoxRewardType::Mission);
    m_uiWindow->Present<LootBoxViewController>(true,
                                               {this, [options](LootBoxViewController& box) { box.Prepare(options); }});
    // Sent without waiting for the box to close.
    m_signalBus->Fire(MissionDidTurnInSignal{missionID});
}

// Fetches the contact afresh and runs Prepare on this same row, so the mission just turned in
// drops out and any new one appears. Without a contact in the reply the row stays as it is.
void MissionThreadCell::OnRewardsCollected()
{
    m_isShowingRewards = false;
    m_narrativeManager->GetContactDataForCharacter(m_character,
                                                   {this, [this](const std::optional<ContactDataDetails>& contact) {
                                                        if (contact)
                                                            Prepare(*contact);
                                                    }});
}

void MissionsViewController::Describe(TypeBuilder<MissionsViewController>& type)
{
    using Self = MissionsViewController;
    type.Field<&Self::m_tabsView>()
        .Field<&Self::m_helpModal>(Optional)
        .Field<&Self::m_noMissionsMessage>()
        .Field<&Self::m_headingText>()
        .Field<&Self::m_headingRoot>(Optional)
        .Field<&Self::m_listRootRectTransform>()
        .Field<&Self::m_noProfileCharacters>(Optional)
        .Inject(&Self::m_narrativeManager)
        .Inject(&Self::m_viewFactory)
        .Inject(&Self::m_narrativeSettings)
        .Inject(&Self::m_featureGateSettings)
        .Inject(&Self::m_streaksManager)
        .Method<&Self::OnTabDidSelect>();
}

void MissionsViewController::Prepare(int initialTab)
{
    m_tabsView->Select(initialTab);
}

void MissionsViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_tabsView->OnSelect += {this, &Self::OnTabDidSelect};
}

// Mirrors ViewWillLoad in reverse, so a tab change can no longer reach a screen that is unloading.
void MissionsViewController::ViewWillUnload()
{
    m_tabsView->OnSelect -= {this, &Self::OnTabDidSelect};
    UIViewController::ViewWillUnload();
}

void MissionsViewController::ConfigureViews()
{
    // The reply is not used here, as the callback is empty; ConfigureDailies makes its own request
    // for the streaks row.
    m_streaksManager->GetStreaks({});
    GenerateCells();
}

void MissionsViewController::OnTabDidSelect(int)
{
    GenerateCells();
}

void MissionsViewController::OnSignalFired(const ViewControllerWillUnloadSignal& signal)
{
    // A chat that goes with the whole window, as the game ends, leaves no rows to refresh.
    if (GetSceneObject().IsBeingDestroyed())
        return;
    // Refreshes the rows when a chat closes, as it may have changed them. The null test must come
    // first, since typeid on a null pointer's target throws. The match is exact: a class derived
    // from ChatViewController would not count.
    if (const UIViewController* screen = signal.ViewController.Get();
        screen && typeid(*screen) == typeid(ChatViewController))
        GenerateCells();
}

void MissionsViewController::ResetCells()
{
    for (const Ref<Nerin::UIView>& view : m_views)
        if (view)
            Destroy(&view->GetSceneObject());
    // The streaks row lives outside m_views, so the loop above doesn't reach it.
    if (m_streaksCell)
        Destroy(&m_streaksCell->GetSceneObject());
    m_streaksCell = nullptr;
    m_views.clear();
    // Outdates each request still waiting for a reply, because its callback holds the older
    // number.
    ++m_rowsBuild;
}

void MissionsViewController::GenerateCells()
{
    // Must come before the request, so that the callback captures the new build number. If build 4
    // is waiting when a tab change starts build 5, the reply for 4 is dropped and only 5 adds
    // rows.
    ResetCells();
    m_narrativeManager->GetAllContactDataDetails(
        {this, [this, build = m_rowsBuild](const std::vector<ContactDataDetails>& contacts) {
             OnContactsDidArrive(build, contacts);
         }});
}

void MissionsViewController::OnContactsDidArrive(uint64_t build, const std::vector<ContactDataDetails>& contacts)
{
    if (build != m_rowsBuild)
        return;
    // The tab is read when the reply arrives, and its index is cast straight to the enum, so the
    // order of the tabs in the view has to match the values of MessageTabs.
    switch (static_cast<MessageTabs>(m_tabsView->SelectedIndex())) {
    case MessageTabs::Chat:
        if (m_helpModal)
            m_helpModal->SetModalType(InfoModalType::ChatTab);
        ConfigureChats(contacts);
        break;
    case MessageTabs::Missions:
        if (m_helpModal)
            m_helpModal->SetModalType(InfoModalType::MissionsTab);
        ConfigureMissions(contacts);
        break;
    case MessageTabs::Dailies:
        if (m_helpModal)
            m_helpModal->SetModalType(InfoModalType::DailyMissionsTab);
        ConfigureDailies(contacts);
        break;
    default:
        break;
    }
    Relayout();
}

void MissionsViewController::SetHeading(const std::string& textID)
{
    m_headingText->SetText(Localized(textID));
    if (m_headingRoot)
        m_headingRoot->SetActive(true);
}

// The text ID is read only when showing; hiding leaves the old text in place.
void MissionsViewController::ShowEmptyMessage(bool show, const std::string& textID)
{
    m_noMissionsMessage->GetSceneObject().SetActive(show);
    if (show)
        m_noMissionsMessage->SetText(Localized(textID));
}

// The list names the exceptions, so when it is empty every character has a profile.
bool MissionsViewController::HasProfile(Protos::Common::Character character) const
{
    return std::ranges::find(m_noProfileCharacters, character) == m_noProfileCharacters.end();
}

// Creates, fills and records one mission row, or returns null if the view can't be made. Thread
// taps are left to the caller, since only the missions tab wants them.
Ref<MissionThreadCell> MissionsViewController::AddMissionThreadCell(const ContactDataDetails& contact)
{
    const auto cell = m_viewFactory->Create<MissionThreadCell>(&m_listRootRectTransform->GetTransform());
    if (!cell)
        return nullptr;
    cell->Prepare(contact);
    // Characters without a profile get no handler, so their rows never ask for the details screen.
    if (HasProfile(contact.Character()))
        cell->OnBotTap() += {this, &Self::OnBotDidTap};
    m_views.push_back(cell);
    return cell;
}

void MissionsViewController::ConfigureDailies(const std::vector<ContactDataDetails>& contacts)
{
    SetHeading(m_dailyMissionsStringID);
    const FeatureGateState state = m_featureGateSettings->GetFeatureGateState(FeatureGate::DailyMissions);
    // While the feature is closed the tab gets no rows and no streaks request, only the text that
    // explains the gate.
    if (state != FeatureGateState::Available) {
        SetFeatureGateText(m_dailyMissionsStringID, FeatureGate::DailyMissions, state);
        return;
    }
    for (const ContactDataDetails& contact : contacts)
        if (contact.Character() == m_narrativeSettings->DailyMissionCharacter()) {
            AddMissionThreadCell(contact);
            break;
        }
    // The message view is shared by the tabs, so text left by another tab or by the gate has to be
    // hidden here.
    ShowEmptyMessage(false, {});
    m_streaksManager->GetStreaks({this, [this, build = m_rowsBuild](const GetStreaksResult& result) {
                                      // This second reply can also come late. Without the check,
                                      // leaving the tab before it arrives would put a streaks row
                                      // among the chats or missions.
                                      if (build != m_rowsBuild)
                                          return;
                                      m_streaksCell = m_viewFactory->Create<StreakMissionsCell>(
                                          &m_listRootRectTransform->GetTransform());
                                      if (m_streaksCell && result.MissionDetails)
                                          m_streaksCell->Prepare(*result.MissionDetails);
                                      Relayout();
                                  }});
}

void MissionsViewController::ConfigureMissions(const std::vector<ContactDataDetails>& contacts)
{
    SetHeading(m_missionsStringID);
    for (const ContactDataDetails& contact : contacts) {
        // The daily character has its own tab and would otherwise appear in both.
        if (contact.Character() == m_narrativeSettings->DailyMissionCharacter()
            || !m_narrativeManager->CharacterHasActiveMission(contact.Character()))
            continue;
        if (const auto cell = AddMissionThreadCell(contact))
            cell->OnThreadTap() += {this, &Self::OnChatDidTap};
    }
    // Judged by the rows actually built, not by the contacts received: ten contacts without an
    // active mission still show the message.
    ShowEmptyMessage(m_views.empty(), m_noMissionsStringID);
}

void MissionsViewController::ConfigureChats(const std::vector<ContactDataDetails>& contacts)
{
    // Opening the chat tab is what marks threads as seen; the other two tabs don't call this.
    m_narrativeManager->MarkThreadsSeen();
    SetHeading(m_chatStringID);
    for (const ContactDataDetails& contact : contacts) {
        if (!m_narrativeManager->CharacterHasActiveThread(contact))
            continue;
        const auto cell = m_viewFactory->Create<CommsFocusedBotInfoCell>(&m_listRootRectTransform->GetTransform());
        if (!cell)
            continue;
        cell->Prepare(contact);
        if (HasProfile(contact.Character()))
            cell->OnBotTap() += {this, &Self::OnBotDidTap};
        // Both lists send thread taps to the same method, so a chat opens alike from a mission row
        // and from here.
        cell->OnThreadTap() += {this, &Self::OnChatDidTap};
        cell->OnExpandTap() += {this, &Self::OnExpandDidTap};
        m_views.push_back(cell);
    }
    ShowEmptyMessage(m_views.empty(), m_noMessagesStringID);
}

// Explains why a feature is closed, either by a mission still to be done or by a level still to be
// reached. For other states it returns early and leaves the message untouched.
void MissionsViewController::SetFeatureGateText(const std::string& featureNameStringID, FeatureGate feature,
                                                FeatureGateState state)
{
    std::string text;
    if (state == FeatureGateState::PlayerUnlockRequired)
        text = Localized(m_missionGateFormatStringID, {Localized(featureNameStringID)});
    else if (state == FeatureGateState::PlayerLevelTooLow)
        text = Localized(m_levelGateFormatStringID,
                         {std::to_string(m_featureGateSettings->TryGetFeatureLevelGate(feature).value_or(0)),
                          Localized(featureNameStringID)});
    else
        return;
    // Set directly and not through ShowEmptyMessage, which expects a string ID and would localize
    // this finished text a second time.
    m_noMissionsMessage->GetSceneObject().SetActive(true);
    m_noMissionsMessage->SetText(text);
}

void MissionsViewController::OnBotDidTap(Protos::Common::Character character)
{
    Present<IBotDetailsScreen>(true,
                               {this, [character](IBotDetailsScreen& details) { details.Prepare(character, false); }});
}

// Nothing waits for the chat here: when it unloads, OnSignalFired rebuilds the rows.
void MissionsViewController::OnChatDidTap(int64_t threadID)
{
    Present<ChatViewController>(true, {this, [threadID](ChatViewController& chat) { chat.Prepare(threadID, false); }});
}

void MissionsViewController::OnExpandDidTap(int)
{
    // A row that opens or folds changes its height, so the rows around it have to move.
    Relayout();
}

} // namespace Tavro
