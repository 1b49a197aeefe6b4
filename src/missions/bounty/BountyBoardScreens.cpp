/*
 * Fills the bounty board screen, its cells and its button from the current board, and queues a
 * toast when a tier completes. The screen takes the board from the episodes manager, checks that
 * it is active and its feature available, then creates an info cell and the tier cells, which in
 * turn create a view per objective. What is created is kept in lists and destroyed before the next
 * fill. The button reads the same board but reports it through animator parameters, and a tap on
 * the toast leads to the screen.
 */
#include "missions/bounty/BountyBoardScreens.h"

#include "widgets/raid/RaidDifficultyView.h"

#include "account/api/ftue/PlayerTutorial.h"
#include "account/api/messages/INotificationBanner.h"
#include "account/api/messages/Toast.h"
#include "account/api/player/IPlayerManager.h"
#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "core/localization/StringExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/ui/draw/Image.h"
#include "missions/api/episodes/IEpisodesManager.h"
#include "missions/bounty/BountyBoardImageViews.h"
#include "missions/missions/MissionManager.h"
#include "missions/screens/MissionRewardsPreviews.h"
#include "protocol/ui/MenuIcon.h"
#include "ui/kit/UITextView.h"
#include "ui/layout/LayoutGroups.h"
#include "ui/menu/MenuTabIconAssetArchive.h"
#include "ui/progress/ProgressBarUIView.h"
#include "ui/screens/UIViewFactory.h"
#include "ui/screens/UIWindow.h"
#include "ui/views/TimerView.h"

#include <algorithm>

namespace Tavro {

namespace {

using MissionState = Mission::MissionState;

// The reward list is optional, so it is tested before the search. One character loadout among
// several rewards is enough.
bool HasCharacterUnlock(const Mission& mission)
{
    return mission.Reward && std::ranges::any_of(*mission.Reward, [](const Reward& reward) {
               return reward.Type() == Reward::Case::CharacterLoadout;
           });
}

} // namespace

void BountyBoardMissionView::Describe(TypeBuilder<BountyBoardMissionView>& type)
{
    using Self = BountyBoardMissionView;
    type.Field<&Self::m_image>(Optional)
        .Field<&Self::m_frameImage>(Optional)
        .Field<&Self::m_finishedObject>(Optional)
        .Field<&Self::m_nameTextView>(Optional)
        .Field<&Self::m_missionImage>(Optional)
        .Field<&Self::m_finishedMissionColor>(Optional)
        .Field<&Self::m_progressBarView>(Optional)
        .Field<&Self::m_progressGroup>(Optional);
}

// The fields are bound as Optional, so each is tested before use and a layout may leave out those
// it does not need.
void BountyBoardMissionView::Configure(const MissionProgressionDisplay& display)
{
    const bool finished = display.IsFinished();
    if (m_nameTextView)
        m_nameTextView->SetText(display.Description);
    if (m_missionImage) {
        m_missionImage->SetImage(display.Icon ? &*display.Icon : nullptr);
        // The colour is set for a finished objective and not put back for an open one. That works
        // because the tier cell creates new views on each Configure() instead of reusing old ones.
        if (finished)
            m_missionImage->SetColor(m_finishedMissionColor);
    }
    if (m_finishedObject)
        m_finishedObject->SetActive(finished);
    // A single-step objective has no partial progress to show: an end value of 5 shows the group,
    // an end value of 1 hides it.
    if (m_progressGroup)
        m_progressGroup->SetActive(display.EndValue > 1);
    if (m_progressBarView)
        m_progressBarView->Set(display.CurrentValue, display.EndValue, false);
}

void BountyBoardRewardsPreviewView::Describe(TypeBuilder<BountyBoardRewardsPreviewView>& type)
{
    using Self = BountyBoardRewardsPreviewView;
    type.Field<&Self::m_defaultRewardsView>().Field<&Self::m_characterUnlockRewardView>();
}

void BountyBoardRewardsPreviewView::Configure(const std::optional<Mission>& mission)
{
    // With no mission or no rewards both previews are hidden, so that one from an earlier call
    // does not stay on screen.
    if (!mission || !mission->Reward || mission->Reward->empty()) {
        m_defaultRewardsView->GetSceneObject().SetActive(false);
        m_characterUnlockRewardView->GetSceneObject().SetActive(false);
        return;
    }
    // From here exactly one of the two previews is visible, and only that one is configured. A
    // character unlock takes the place of the default preview even when the mission has other
    // rewards too.
    const bool unlocks = HasCharacterUnlock(*mission);
    m_defaultRewardsView->GetSceneObject().SetActive(!unlocks);
    m_characterUnlockRewardView->GetSceneObject().SetActive(unlocks);
    if (unlocks)
        m_characterUnlockRewardView->Configure(*mission);
    else
        m_defaultRewardsView->Configure(*mission);
}

void BountyBoardInfoCell::Describe(TypeBuilder<BountyBoardInfoCell>& type)
{
    using Self = BountyBoardInfoCell;
    type.Field<&Self::m_splashImageView>(Optional)
        .Field<&Self::m_remainingTimeView>(Optional)
        .Field<&Self::m_remainingTimeGroup>(Optional)
        .Field<&Self::m_titleTextView>(Optional)
        .Field<&Self::m_subtitleTextView>(Optional)
        .Field<&Self::m_descriptionTextView>(Optional)
        .Field<&Self::m_rewardsLabelTextView>(Optional)
        .Field<&Self::m_rewardsPreviewView>(Optional)
        .Field<&Self::m_boardProgressView>(Optional)
        .Field<&Self::m_rewardsTextID>(Optional);
}

void BountyBoardInfoCell::Configure(const BountyBoardDetails& board)
{
    // The timer needs an end time to count towards. A board without one skips it, and the group
    // around it is hidden below.
    if (m_remainingTimeView && board.EndTime)
        m_remainingTimeView->Configure(*board.EndTime);
    if (m_remainingTimeGroup)
        m_remainingTimeGroup->SetActive(board.EndTime.has_value());
    if (m_splashImageView)
        m_splashImageView->SetImage(board.SplashImage);
    if (m_titleTextView)
        m_titleTextView->SetText(board.Title);
    if (m_subtitleTextView && !board.Subtitle.empty())
        m_subtitleTextView->SetText(board.Subtitle);
    if (m_descriptionTextView) {
        // An empty text id is not set as text; the whole text object is hidden instead, and shown
        // again once a board has a description.
        if (!board.Description.empty())
            m_descriptionTextView->SetText(board.Description);
        m_descriptionTextView->GetSceneObject().SetActive(!board.Description.empty());
    }
    // Without a final tier this passes an empty mission, which makes the preview hide both of its
    // views.
    if (m_rewardsPreviewView)
        m_rewardsPreviewView->Configure(board.FinalTier ? board.FinalTier->Mission() : std::nullopt);
    // The final tier is kept apart from Tiers and takes no part in the bar: five tiers of which
    // one is Success and one Turned_In give 2 of 5.
    if (m_boardProgressView)
        m_boardProgressView->Set(board.CompletedTierCount(), static_cast<int>(board.Tiers.size()), true);
    if (m_rewardsLabelTextView && !board.Title.empty())
        m_rewardsLabelTextView->SetText(Localized(board.Title) + " " + Localized(m_rewardsTextID));
}

void BountyBoardTierCell::GridSettings::Describe(TypeBuilder<GridSettings>& type)
{
    type.Field<&GridSettings::MissionViewTemplate>(Optional)
        .Field<&GridSettings::CellSize>()
        .Field<&GridSettings::Spacing>()
        .Field<&GridSettings::FixedColumnCount>();
}

void BountyBoardTierCell::GridSettingOverride::Describe(TypeBuilder<GridSettingOverride>& type)
{
    type.Field<&GridSettingOverride::IconSize>().Field<&GridSettingOverride::Settings>();
}

void BountyBoardTierCell::Describe(TypeBuilder<BountyBoardTierCell>& type)
{
    using Self = BountyBoardTierCell;
    type.Field<&Self::m_missionsViewGroup>()
        .Field<&Self::m_tierNameTextView>()
        .Field<&Self::m_missionViewTemplate>()
        .Field<&Self::m_difficultyView>()
        .Field<&Self::m_missionGridSettingsOverrides>(Optional)
        .Field<&Self::m_rewardsPreviewView>(Optional);
}

// The first entry with the tier's icon size wins, so a later duplicate has no effect. The pointer
// leads into m_missionGridSettingsOverrides and holds only as long as that list is unchanged; null
// means that no override applies.
const BountyBoardTierCell::GridSettings* BountyBoardTierCell::TryGetGridSettings(const BountyBoardTierInfo& tier) const
{
    for (const GridSettingOverride& entry : m_missionGridSettingsOverrides)
        if (entry.IconSize == tier.IconSize)
            return &entry.Settings;
    return nullptr;
}

// Dropping the references would not take the views out of the scene, so their scene objects are
// destroyed first. Clearing the list afterwards leaves no reference to a destroyed view behind.
void BountyBoardTierCell::ClearMissionViews()
{
    for (const Ref<BountyBoardMissionView>& view : m_missionViews)
        if (view)
            Destroy(&view->GetSceneObject());
    m_missionViews.clear();
}

void BountyBoardTierCell::Configure(const BountyBoardTierInfo& tier)
{
    m_tierInfo = tier;
    // The old objective views have to go before new ones are added, or a second call would show
    // both sets in the grid.
    ClearMissionViews();
    if (tier.Mission() && m_rewardsPreviewView)
        m_rewardsPreviewView->Configure(*tier.Mission());
    // The cell's own template is the default. An override replaces it only if it brings a
    // template, so an entry can change the grid's measures alone.
    Ref<BountyBoardMissionView> missionTemplate = m_missionViewTemplate;
    if (const GridSettings* settings = TryGetGridSettings(tier)) {
        m_missionsViewGroup->SetCellSize(settings->CellSize);
        m_missionsViewGroup->SetSpacing(settings->Spacing);
        m_missionsViewGroup->SetConstraint(GridConstraint::FixedColumnCount, settings->FixedColumnCount);
        if (settings->MissionViewTemplate)
            missionTemplate = settings->MissionViewTemplate;
    }
    const auto& display = tier.MissionDisplay();
    if (display)
        for (const MissionProgressionDisplay& objective : display->SuccessProgressions) {
            const auto view = Instantiate(missionTemplate, Ref(&m_missionsViewGroup->GetTransform()));
            if (!view)
                continue;
            // Makes the copy visible whatever the active state of the template it was made from.
            view->GetSceneObject().SetActive(true);
            view->Configure(objective);
            m_missionViews.push_back(view);
        }
    // A tier without display data gets an empty name, which also wipes the name from an earlier
    // call.
    m_tierNameTextView->SetText(display ? display->Title : std::string());
    m_difficultyView->Set(tier.Difficulty);
}

void BountyBoardViewController::Describe(TypeBuilder<BountyBoardViewController>& type)
{
    using Self = BountyBoardViewController;
    type.Field<&Self::m_infoTextView>(Optional)
        .Field<&Self::m_noBountyBoardStringID>(Optional)
        .Field<&Self::m_levelGateFormatStringID>(Optional)
        .Field<&Self::m_missionGateFormatStringID>(Optional)
        .Field<&Self::m_bountyBoardStringID>(Optional)
        .Field<&Self::m_listRootRectTransform>()
        .Inject(&Self::m_viewFactory)
        .Inject(&Self::m_episodesManager)
        .Inject(&Self::m_playerManager)
        .Inject(&Self::m_featureGateSettings);
}

// Opening the screen is what completes this tutorial. The test keeps later openings from
// completing it again.
void BountyBoardViewController::ConfigureViews()
{
    if (!m_playerManager->HasCompletedTutorial(PlayerTutorialType::FirstBountyBoardJit))
        m_playerManager->CompleteTutorial(PlayerTutorialType::FirstBountyBoardJit);
    GenerateCells();
}

// The order counts: old cells are destroyed before new ones join the list, and the layout is
// redone once all of them are in place.
void BountyBoardViewController::GenerateCells()
{
    ResetCells();
    ConfigureBountyBoard(m_episodesManager->BountyBoard());
    Relayout();
}

// Destroys the info cell and the tier cells alike, since both are kept in m_views. The list goes
// back to its top, so a new board does not start at the old scroll position.
void BountyBoardViewController::ResetCells()
{
    for (const Ref<Nerin::UIView>& view : m_views)
        if (view)
            Destroy(&view->GetSceneObject());
    m_views.clear();
    ResetScrollPosition();
}

void BountyBoardViewController::ResetScrollPosition()
{
    m_listRootRectTransform->SetAnchoredPosition(Vector2(0, 0));
}

void BountyBoardViewController::ConfigureBountyBoard(const std::shared_ptr<BountyBoardDetails>& board)
{
    // Stays true for a missing board, one outside its time span and one without tiers, and these
    // show the "no board" text at the end.
    bool showInfo = true;
    if (board && board->IsActive()) {
        const FeatureGateState state = m_featureGateSettings->GetFeatureGateState(FeatureGate::BountyBoard);
        // Returns early because SetInfoText() at the end would otherwise replace the text about
        // the gate. No cells are created in this case.
        if (state != FeatureGateState::Available) {
            SetFeatureGateText(m_bountyBoardStringID, FeatureGate::BountyBoard, state);
            return;
        }
        if (const auto info = m_viewFactory->Create<BountyBoardInfoCell>(&m_listRootRectTransform->GetTransform())) {
            info->Configure(*board);
            // Whatever is created here has to enter m_views, as ResetCells() destroys only what it
            // finds there.
            m_views.push_back(info);
        }
        // Becomes the first tier in board order whose state is Success: for Turned_In, Success,
        // Success it is the second cell. If there is none, the list stays at its top.
        Ref<BountyBoardTierCell> waiting;
        for (const BountyBoardTierInfo& tier : board->Tiers) {
            const auto cell = m_viewFactory->Create<BountyBoardTierCell>(&m_listRootRectTransform->GetTransform());
            if (!cell)
                continue;
            cell->Configure(tier);
            m_views.push_back(cell);
            if (!waiting && tier.State() == MissionState::Success)
                waiting = cell;
        }
        if (waiting)
            ScrollToTransformAsync(this, &waiting->GetRectTransform());
        // An active board without tiers keeps its info cell and shows the text as well.
        showInfo = board->Tiers.empty();
    }
    SetInfoText(showInfo, m_noBountyBoardStringID);
}

void BountyBoardViewController::SetInfoText(bool isActive, const std::string& text)
{
    if (!m_infoTextView)
        return;
    m_infoTextView->GetSceneObject().SetActive(isActive);
    m_infoTextView->SetText(text);
}

// The mission text takes the feature's name alone, while the level text takes the level first and
// the name second, so the localized formats must expect that order. A feature without a level gate
// puts 0 in the text.
void BountyBoardViewController::SetFeatureGateText(const std::string& featureNameStringID, FeatureGate feature,
                                                   FeatureGateState state)
{
    if (state == FeatureGateState::PlayerUnlockRequired)
        SetInfoText(true, Localized(m_missionGateFormatStringID, {Localized(featureNameStringID)}));
    else if (state == FeatureGateState::PlayerLevelTooLow)
        SetInfoText(true, Localized(m_levelGateFormatStringID,
                                    {std::to_string(m_featureGateSettings->TryGetFeatureLevelGate(feature).value_or(0)),
                                     Localized(featureNameStringID)}));
}

// Takes the screen and the target as references of its own, so that after the wait it can tell
// whether both still exist.
Task<> BountyBoardViewController::ScrollToTransformAsync(Ref<BountyBoardViewController> self, Ref<RectTransform> rect)
{
    // GenerateCells() calls Relayout() only after this routine has been started, so the cell's
    // position and height are read a frame later, when the new cells have been laid out.
    co_await NextFrame();
    if (!self || !rect || !self->m_listRootRectTransform)
        co_return;
    const Ref<RectTransform>& root = self->m_listRootRectTransform;
    const float tierTop = -(rect->AnchoredPosition().y + rect->Pivot().y * rect->Height());
    // The list moves no further than its overflow, so that a board that fits keeps its title in view.
    const Ref<RectTransform> viewport = root->Parent();
    // With a list 1500 high in a viewport of 1000 the overflow is 500; with a list of 800 it is 0,
    // not -200, which also keeps the bounds of the clamp in order. Without a parent the whole
    // height counts as overflow.
    const float overflow = std::max(0.0f, root->Height() - (viewport ? viewport->Height() : 0.0f));
    // For an overflow of 500, a target of 700 stops at 500, one of 300 is kept and a negative one
    // becomes 0. The horizontal position is left alone.
    root->SetAnchoredPosition(Vector2(root->AnchoredPosition().x, std::clamp(tierTop, 0.0f, overflow)));
}

void BountyBoardButtonView::Describe(TypeBuilder<BountyBoardButtonView>& type)
{
    using Self = BountyBoardButtonView;
    type.Field<&Self::m_hasCompletedMissionBool>(Optional)
        .Field<&Self::m_hasValidBountyBoardBool>(Optional)
        .Field<&Self::m_animator>(Optional)
        .Field<&Self::m_previewImageView>(Optional)
        .Inject(&Self::m_episodesManager)
        .Inject(&Self::m_featureGateSettings);
}

void BountyBoardButtonView::OnStart()
{
    UIButton::OnStart();
    // Until this is set OnEnable() does not configure, so the first Configure() comes from here,
    // after the base class has started.
    m_isStarted = true;
    Configure();
}

void BountyBoardButtonView::OnEnable()
{
    UIButton::OnEnable();
    // The animator forgets its parameters while its object is hidden, so a button shown again tells it anew.
    if (m_isStarted)
        Configure();
}

void BountyBoardButtonView::Configure()
{
    const std::shared_ptr<BountyBoardDetails>& board = m_episodesManager->BountyBoard();
    if (m_animator) {
        // The order of the tests guards the pointer: IsActive() is reached only with a board, and
        // HasAnyCompletedTier() below only when isValid is true. A disabled or ended board
        // therefore clears both animator parameters.
        const bool isValid = !m_featureGateSettings->IsBountyBoardDisabled() && board && board->IsActive();
        SetBool(*m_animator, m_hasCompletedMissionBool, isValid && board->HasAnyCompletedTier());
        SetBool(*m_animator, m_hasValidBountyBoardBool, isValid);
    }
    // The picture needs only a board, so it is set even when the board is not running or the
    // feature is disabled.
    if (m_previewImageView && board)
        m_previewImageView->SetImage(board->PreviewImage);
}

void BountyBoardNotificationHandler::Describe(TypeBuilder<BountyBoardNotificationHandler>& type)
{
    using Self = BountyBoardNotificationHandler;
    type.Field<&Self::m_bountyBoardTierCompletedID>(Optional)
        .Inject(&Self::m_notificationBannerViewController)
        .Inject(&Self::m_uiWindow)
        .Inject(&Self::m_menuTabIconAssetArchive)
        .Inject(&Self::m_featureGateSettings)
        .Inject(&Self::m_missionManager);
}

void BountyBoardNotificationHandler::OnSignalFired(const BountyBoardTierDidCompleteSignal& signal)
{
    if (m_featureGateSettings->IsBountyBoardDisabled())
        return;
    // The tier is passed by value, so the routine keeps its own copy and does not depend on the
    // signal while it waits for the icon.
    ShowToastAsync(this, signal.Tier);
}

// Refuses only when the mission's state is known and is Turned_In. With no manager, or a mission
// that it cannot find, the toast is still allowed.
bool BountyBoardNotificationHandler::CanShowToast(const Ref<MissionManager>& missions, int64_t missionID)
{
    Mission::MissionState state{};
    return !missions || !missions->TryGetMissionState(missionID, state) || state != MissionState::Turned_In;
}

Task<> BountyBoardNotificationHandler::ShowToastAsync(Ref<BountyBoardNotificationHandler> self,
                                                      BountyBoardTierInfo tier)
{
    const int64_t missionID = tier.MissionId();
    // Checked here to spare loading an icon for a mission already turned in. The toast's callback
    // asks again, because the player may turn the mission in while the toast waits in the queue.
    if (!CanShowToast(self->m_missionManager, missionID))
        co_return;
    const Ref<Sprite> icon =
        co_await self->m_menuTabIconAssetArchive->GetAsync(Protos::UI::MenuTabIcon::MENU_TAB_ICON_BOUNTY_BOARD);
    // The handler may have gone while the icon was loading, so it is tested before its members are
    // used again.
    if (!self)
        co_return;
    // The callback captures the manager and the id instead of the handler, so its answer does not
    // depend on the handler's members.
    const Ref<MissionManager> missions = self->m_missionManager;
    Toast toast{
        .Id = std::to_string(missionID),
        .Message = Localized(self->m_bountyBoardTierCompletedID),
        .OnTap = {self.Get(), &BountyBoardNotificationHandler::OpenBountyBoardView},
        .Icon = icon,
        .Alignment = CharacterAlignment::Unset,
        .CanShowToastCallback = [missions, missionID] { return CanShowToast(missions, missionID); },
    };
    self->m_notificationBannerViewController->QueueToast(std::move(toast), MessagePriorityType::NarrativeNotification);
}

void BountyBoardNotificationHandler::OpenBountyBoardView()
{
    // No board is passed along, as the screen reads the current one from the episodes manager when
    // it configures its views.
    m_uiWindow->Present<BountyBoardViewController>(true);
}

} // namespace Tavro
