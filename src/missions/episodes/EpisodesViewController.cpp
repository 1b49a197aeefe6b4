/*
 * Shows one story episode as a screen. The controller asks the episodes manager for the data,
 * fills the header, starts the comic's download and creates a cell for each mission that is active
 * or successful and has display data. A cell shows progress either as a marked bar with an icon
 * per reward step, or as a plain bar that gives way to a turn-in button. Collecting goes through
 * the narrative manager first, and a loot box is presented only from a successful answer. Image
 * loads are coroutines that check their view still exists before they touch it.
 */
#include "missions/episodes/EpisodesViewController.h"

#include "assets/api/web/WebPictureDownload.h"
#include "core/api/rpc/ServerTime.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessWide.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/ui/draw/Image.h"
#include "inventory/api/rewards/IRewardIconRepository.h"
#include "missions/MissionResults.h"
#include "missions/api/episodes/IEpisodesManager.h"
#include "missions/api/narrative/INarrativeManager.h"
#include "missions/screens/MissionModalViewController.h"
#include "missions/screens/MissionViews.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "ui/controls/UIButton.h"
#include "ui/images/ThumbnailHandler.h"
#include "ui/kit/UITextView.h"
#include "ui/progress/ProgressBarUIView.h"
#include "ui/screens/UIViewFactory.h"
#include "ui/screens/UIWindow.h"
#include "widgets/lootbox/LootBoxViewController.h"
#include "widgets/xp/ProfilePictureAssetArchive.h"

namespace Tavro {

namespace {

using IconCase = Protos::Mission::MissionIconProto::IconOneofCase;

/// A comic is one picture of a page or two.
constexpr WebPictureDownload::Bounds COMIC_BOUNDS{.maxBytes = uint64_t{16} << 20, .maxPixels = uint64_t{8} << 20};

/// Whether the comic has been forced full screen in this run.
ProcessWide<bool> s_hasShownComic;

/// "2D 5H 30M": whole days, then the hours and minutes of the day, without leading zeros.
std::string TimeLeft(Duration remaining)
{
    // Seconds are dropped, so the last minute of an episode reads "0D 0H 0M".
    return Text::Format("{0}D {1}H {2}M", remaining.Days(), remaining.Hours(), remaining.Minutes());
}

} // namespace

void EpisodeRewardIcon::Describe(TypeBuilder<EpisodeRewardIcon>& type)
{
    using Self = EpisodeRewardIcon;
    type.Field<&Self::m_collectButton>()
        .Field<&Self::m_collectedCheckmarkObject>()
        .Field<&Self::m_rewardAmountText>()
        .Field<&Self::m_rewardIcon>()
        .Inject(&Self::m_rewardIcons)
        .Inject(&Self::m_narrativeManager)
        .Inject(&Self::m_uiWindow)
        .Method<&Self::CollectRewardButtonDidTap>();
}

void EpisodeRewardIcon::OnEnable()
{
    UIView::OnEnable();
    // OnDisable removes this same pair of object and method. Without that, a view switched off and
    // on again would be subscribed twice and one tap would send two requests.
    m_collectButton->OnTap() += {this, &EpisodeRewardIcon::CollectRewardButtonDidTap};
}

void EpisodeRewardIcon::OnDisable()
{
    m_collectButton->OnTap() -= {this, &EpisodeRewardIcon::CollectRewardButtonDidTap};
    UIView::OnDisable();
}

// The flags give three looks. With 7 of 5 reached and isAvailable true, the button shows; with
// isAvailable false the step counts as already collected and the checkmark shows; with 3 of 5 and
// isAvailable false, neither shows and the ratio alone tells how far the player is.
void EpisodeRewardIcon::Prepare(int64_t missionID, bool isAvailable, int currentValue, int requiredValue)
{
    m_missionID = missionID;
    // The current value is capped at this step's requirement, because it counts progress for the
    // whole mission: 7 towards a step of 5 is shown as 5 of 5.
    m_rewardAmountText->SetText(MissionProgressRatio(std::min(currentValue, requiredValue), requiredValue));
    m_collectedCheckmarkObject->SetActive(currentValue >= requiredValue && !isAvailable);
    m_collectButton->GetSceneObject().SetActive(isAvailable);
}

void EpisodeRewardIcon::CollectRewardButtonDidTap()
{
    // The request names the mission and not the step. A failed answer changes nothing here, so the
    // button stays and the player can tap it again.
    m_narrativeManager->TurnInMission(m_missionID, {this, [this](const TurnInMissionResult& result) {
                                                        if (result.DidSucceed())
                                                            CollectRewards(result);
                                                    }});
}

void EpisodeRewardIcon::CollectRewards(const TurnInMissionResult& result)
{
    // CollectRewards is public, so it checks the result itself instead of relying on the check in
    // the tap handler.
    if (!result.DidSucceed())
        return;
    const LootBoxViewControllerOptions options(result.Rewards, LootBoxID(LootBoxType::Mission),
                                               {this, &EpisodeRewardIcon::OnCollected}, std::nullopt,
                                               LootBoxRewardType::Mission);
    // The options are captured by value, so the callback that prepares the box does not depend on
    // this method's locals.
    m_uiWindow->Present<LootBoxViewController>(true,
                                               {this, [options](LootBoxViewController& box) { box.Prepare(options); }});
}

// Runs as the loot box's callback and switches the icon from its available look to its collected
// look in place, without a new Prepare or fresh mission data.
void EpisodeRewardIcon::OnCollected()
{
    m_collectButton->GetSceneObject().SetActive(false);
    m_collectedCheckmarkObject->SetActive(true);
}

void EpisodeRewardIcon::SetCellRewardIconAsync(const Reward& reward)
{
    LoadIcon(this, reward);
}

// A static coroutine that takes its view and the reward by value: the coroutine frame then owns
// both, where a reference to the caller's reward could dangle once the load suspends.
Task<> EpisodeRewardIcon::LoadIcon(Ref<EpisodeRewardIcon> self, Reward reward)
{
    const Ref<Sprite> icon = co_await self->m_rewardIcons->GetIconAsync(std::move(reward), 0);
    // The view may have been destroyed during the wait, and a load may yield no sprite; in both
    // cases the icon is left as it is.
    if (self && icon)
        self->m_rewardIcon->SetSprite(icon);
}

void EpisodeMissionPreviewCell::Describe(TypeBuilder<EpisodeMissionPreviewCell>& type)
{
    using Self = EpisodeMissionPreviewCell;
    type.Field<&Self::m_title>()
        .Field<&Self::m_description>()
        .Field<&Self::m_progressText>()
        .Field<&Self::m_infoButton>()
        .Field<&Self::m_infoPanel>()
        .Field<&Self::m_rewardsButton>()
        .Field<&Self::m_rewardsPanel>()
        .Field<&Self::m_rewardsScrollViewContentRect>()
        .Field<&Self::m_turnInButton>()
        .Field<&Self::m_missionIcon>()
        .Field<&Self::m_missionProgressBar>()
        .Inject(&Self::m_viewFactory)
        .Inject(&Self::m_portraitArchive)
        .Inject(&Self::m_profileAssetArchive)
        .Inject(&Self::m_uiWindow)
        .Inject(&Self::m_narrativeManager)
        .Method<&Self::ToggleInfoPanel>()
        .Method<&Self::ToggleRewardsPanel>();
}

void EpisodeMissionPreviewCell::OnEnable()
{
    UIView::OnEnable();
    m_infoButton->OnTap() += {this, &Self::ToggleInfoPanel};
    m_rewardsButton->OnTap() += {this, &Self::ToggleRewardsPanel};
    // The turn-in button shares its handler with the rewards button, since ToggleRewardsPanel
    // picks the action from the mission's state.
    m_turnInButton->OnTap() += {this, &Self::ToggleRewardsPanel};
}

void EpisodeMissionPreviewCell::OnDisable()
{
    m_infoButton->OnTap() -= {this, &Self::ToggleInfoPanel};
    m_rewardsButton->OnTap() -= {this, &Self::ToggleRewardsPanel};
    m_turnInButton->OnTap() -= {this, &Self::ToggleRewardsPanel};
    UIView::OnDisable();
}

// Fills the cell from one mission. The display is copied into the cell first, because the helpers
// called below and the later button taps read the copy. Only the first success progression is
// shown; a mission without one keeps its progress widgets as they were and counts as not tiered.
void EpisodeMissionPreviewCell::ConfigureView(const MissionDisplay& display)
{
    m_missionDisplay = display;
    m_title->SetText(display.Title);
    m_description->SetText(display.Description);
    if (!display.SuccessProgressions.empty()) {
        m_progressDisplay = display.SuccessProgressions.front();
        ConfigureProgressText();
        m_hasTieredProgress = m_progressDisplay->HasTieredRewards();
        if (m_hasTieredProgress) {
            // A tiered mission is collected step by step through its reward icons, so the single
            // turn-in button has no use here.
            m_turnInButton->GetSceneObject().SetActive(false);
            ConfigureTieredProgressBar();
        } else {
            ConfigureProgressBar(false);
        }
    }
    m_rewardsPanel->SetActive(false);
    SetMissionIconAsync(this);
}

void EpisodeMissionPreviewCell::ConfigureProgressText()
{
    m_progressText->SetText(MissionProgressRatio(m_progressDisplay->CurrentValue, m_progressDisplay->EndValue));
}

// Shows the bar and the turn-in button as alternatives for a mission without tiers: at 3 of 10 and
// not completed, the bar has maximum 10 and fill 3 and the button is hidden; once completed, the
// button shows and the bar goes.
void EpisodeMissionPreviewCell::ConfigureProgressBar(bool isTiered)
{
    const bool completed = m_missionDisplay->IsCompleted;
    m_turnInButton->GetSceneObject().SetActive(completed && !isTiered);
    m_missionProgressBar->SetMarkerVisibility(isTiered);
    m_missionProgressBar->SetMaxValue(static_cast<float>(m_progressDisplay->EndValue));
    // With an end value or progress of zero the fill is not set at all, so the bar keeps the fill
    // it already had.
    if (m_progressDisplay->EndValue > 0 && m_progressDisplay->CurrentValue > 0)
        m_missionProgressBar->Set(static_cast<float>(m_progressDisplay->CurrentValue), false);
    m_missionProgressBar->GetSceneObject().SetActive(!completed || isTiered);
}

// Builds the marked bar and one reward icon per step. With tiers at 5 and 10, an end of 20 and
// progress 12, the markers are 5 and 10, while icons are made for 5, 10 and 20. Icons are appended
// to m_rewardIcons in that order.
void EpisodeMissionPreviewCell::ConfigureTieredProgressBar()
{
    const int32_t current = m_progressDisplay->CurrentValue;
    const int32_t end = m_progressDisplay->EndValue;
    m_missionProgressBar->SetMarkerVisibility(true);
    m_missionProgressBar->SetMaxValue(static_cast<float>(end));
    if (end > 0)
        m_missionProgressBar->Set(static_cast<float>(current), false);
    std::vector<int> markers;
    const auto addIcon = [&](bool isAvailable, int required) {
        // If the factory gives no icon, the step is left out of the panel, but its marker on the
        // bar remains.
        if (const auto icon =
                m_viewFactory->Create<EpisodeRewardIcon>(&m_rewardsScrollViewContentRect->GetTransform())) {
            icon->Prepare(m_missionDisplay->MissionId, isAvailable, current, required);
            m_rewardIcons.push_back(icon);
        }
    };
    for (const MissionRewardTier& tier : m_progressDisplay->MissionRewardTiers) {
        markers.push_back(tier.RequiredProgress);
        addIcon(tier.Available, tier.RequiredProgress);
    }
    // The end value is not taken from a tier record, so its availability is worked out here from
    // the progress. It gets no marker, as it is the bar's own maximum.
    addIcon(current >= end, end);
    m_missionProgressBar->SetManualMarkers(std::move(markers));
}

// Picks the portrait by the kind of icon the mission names: a character, a player's portrait, or
// CHARACTER_SENTRIX for other kinds. A mission with no icon at all returns early and keeps the
// picture already in place.
Task<> EpisodeMissionPreviewCell::SetMissionIconAsync(Ref<EpisodeMissionPreviewCell> self)
{
    if (!self->m_missionDisplay->MissionIcon)
        co_return;
    // This refers into the cell's own display, so it may be read only before a co_await suspends;
    // afterwards the cell may be gone.
    const Protos::Mission::MissionIconProto& icon = *self->m_missionDisplay->MissionIcon;
    Ref<Sprite> sprite;
    if (icon.IconCase() == IconCase::CharacterIcon)
        sprite = co_await self->m_portraitArchive->GetAsync(icon.CharacterIcon());
    else if (icon.IconCase() == IconCase::PlayerIcon)
        sprite = co_await self->m_profileAssetArchive->GetAsync(icon.PlayerIcon()->Portrait);
    else
        sprite = co_await self->m_portraitArchive->GetAsync(Protos::Common::Character::CHARACTER_SENTRIX);
    // The cell can be destroyed while its sprite loads, for instance after its loot has been
    // collected.
    if (self && sprite)
        self->m_missionIcon->SetSprite(sprite);
}

void EpisodeMissionPreviewCell::ToggleInfoPanel()
{
    // Opening one panel closes the other, so info and rewards are not shown together;
    // ToggleRewardsPanel does the same in reverse.
    m_infoPanel->SetActive(!m_infoPanel->IsActiveSelf());
    m_rewardsPanel->SetActive(false);
}

// Serves both the rewards and the turn-in button. A tiered mission opens or closes its panel of
// steps, a completed one without tiers is turned in, and one still in progress opens the mission
// modal. Before ConfigureView has run there is no display, and only the info panel is closed.
void EpisodeMissionPreviewCell::ToggleRewardsPanel()
{
    if (m_missionDisplay) {
        if (m_hasTieredProgress)
            m_rewardsPanel->SetActive(!m_rewardsPanel->IsActiveSelf());
        else if (m_missionDisplay->IsCompleted)
            TurnInAndPresentLootBox();
        else
            PresentMissionModal();
    }
    m_infoPanel->SetActive(false);
}

void EpisodeMissionPreviewCell::TurnInAndPresentLootBox()
{
    // A second tap before the server has answered would send a second turn-in for the same
    // mission.
    if (m_isTurningIn)
        return;
    m_isTurningIn = true;
    // The mission is turned in first and its loot is the server's answer: the display's rewards are only a preview.
    m_narrativeManager->TurnInMission(m_missionDisplay->MissionId, {this, [this](const TurnInMissionResult& result) {
                                                                        // Cleared on failure as well as on success, or a
                                                                        // failed request would block the button for the rest
                                                                        // of the cell's life.
                                                                        m_isTurningIn = false;
                                                                        if (result.DidSucceed())
                                                                            PresentLootBox(result.Rewards);
                                                                    }});
}

void EpisodeMissionPreviewCell::PresentLootBox(const std::vector<Reward>& rewards)
{
    const LootBoxViewControllerOptions options(rewards, LootBoxID(LootBoxType::Mission),
                                               {this, &EpisodeMissionPreviewCell::OnLootCollected}, std::nullopt,
                                               LootBoxRewardType::Mission);
    m_uiWindow->Present<LootBoxViewController>(true,
                                               {this, [options](LootBoxViewController& box) { box.Prepare(options); }});
}

// Destroys the cell's whole scene object once the loot box reports its loot as collected, which
// takes the finished mission out of the list.
void EpisodeMissionPreviewCell::OnLootCollected()
{
    Destroy(&GetSceneObject());
}

void EpisodeMissionPreviewCell::PresentMissionModal()
{
    using MissionState = Mission::MissionState;
    const MissionState state = m_missionDisplay->IsCompleted ? MissionState::Active : MissionState::Success;
    m_uiWindow->Present<MissionModalViewController>(
        true, {this, [state, display = *m_missionDisplay](MissionModalViewController& modal) {
                   modal.Prepare(state, display, Protos::Common::Character::CHARACTER_UNSET);
               }});
}

void EpisodesViewController::Describe(TypeBuilder<EpisodesViewController>& type)
{
    using Self = EpisodesViewController;
    // The text ID is the one optional field, because the class gives it a default.
    type.Field<&Self::m_thumbnailHandler>()
        .Field<&Self::m_dismissButton>()
        .Field<&Self::m_episodeTitle>()
        .Field<&Self::m_episodeTimeLeft>()
        .Field<&Self::m_timeLeftTextID>(Optional)
        .Field<&Self::m_noMissionsObject>()
        .Field<&Self::m_listRootRectTransform>()
        .Inject(&Self::m_episodesManager)
        .Inject(&Self::m_viewFactory);
}

bool EpisodesViewController::HasShownComic()
{
    return *s_hasShownComic;
}

void EpisodesViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_thumbnailHandler->OnDidExitFullscreenView += {this, &Self::OnDidExitFullscreenComic};
    m_thumbnailHandler->OnThumbnailDidTap += {this, &Self::OnThumbnailDidTap};
    m_dismissButton->OnTap() += {this, &Self::DismissAnimated};
}

void EpisodesViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_thumbnailHandler->OnDidExitFullscreenView -= {this, &Self::OnDidExitFullscreenComic};
    m_thumbnailHandler->OnThumbnailDidTap -= {this, &Self::OnThumbnailDidTap};
    m_dismissButton->OnTap() -= {this, &Self::DismissAnimated};
}

// Nothing is shown until the manager answers, and an episode it does not know leaves the screen
// unconfigured.
void EpisodesViewController::Prepare(const std::string& episodeID)
{
    m_episodesManager->TryGetEpisodeData(episodeID, {this, [this](const std::optional<EpisodeData>& episode) {
                                                         if (episode)
                                                             Configure(*episode);
                                                     }});
}

void EpisodesViewController::Configure(const EpisodeData& episode)
{
    m_episodeData = episode;
    m_episodeTitle->SetText(episode.EpisodeTitle);
    SetEpisodeImage(episode.ComicAssetUrl);
    // An episode that is already over gives 0 rather than a negative time. With 90,000,000 ms
    // left, the duration is 25 hours and the text ends in "1D 1H 0M".
    const int64_t remainingMs = std::max<int64_t>(episode.EndTimeMs - ServerTime::UTCNow().ToUnixMilliseconds(), 0);
    m_episodeTimeLeft->SetText(Localized(m_timeLeftTextID) + " "
                               + TimeLeft(Duration::FromTicks(remainingMs * TICKS_PER_MS)));
    m_noMissionsObject->SetActive(episode.MissionsDetails.empty());
    for (const MissionDetails& details : episode.MissionsDetails) {
        // The two presence checks come before the state is read, since the mission is dereferenced
        // there. Missions in states other than Active and Success get no cell.
        if (!details.Mission || !details.MissionDisplay
            || (details.Mission->State != Mission::MissionState::Active
                && details.Mission->State != Mission::MissionState::Success))
            continue;
        if (const auto cell =
                m_viewFactory->Create<EpisodeMissionPreviewCell>(&m_listRootRectTransform->GetTransform())) {
            cell->ConfigureView(*details.MissionDisplay);
            m_cells.push_back(cell);
        }
    }
    // Laid out last, after the cells have been given their texts and panels.
    Relayout();
}

// The back action works only while the dismiss button is visible and enabled. As the button is
// hidden while the comic is full screen, back does not close the episode from under the comic.
void EpisodesViewController::BackDismiss()
{
    if (m_dismissButton->GetSceneObject().IsActiveInHierarchy() && !m_dismissButton->Disabled())
        UIViewController::BackDismiss();
}

void EpisodesViewController::OnThumbnailDidTap()
{
    m_dismissButton->GetSceneObject().SetActive(false);
}

void EpisodesViewController::OnDidExitFullscreenComic()
{
    m_dismissButton->GetSceneObject().SetActive(true);
}

void EpisodesViewController::SetEpisodeImage(const std::string& url)
{
    DownloadComic(this, url);
}

Task<> EpisodesViewController::DownloadComic(Ref<EpisodesViewController> self, std::string url)
{
    // The URL is moved from the coroutine's own copy. COMIC_BOUNDS allows 16 MiB and 8,388,608
    // pixels, which a picture of 2048 by 4096 uses up exactly.
    const Ref<Texture> comic =
        co_await WebPictureDownload::DownloadAsync(std::move(url), COMIC_BOUNDS, "Error downloading Episode Image: ");
    if (!self || !comic)
        co_return;
    self->m_thumbnailHandler->SetTexture(comic);
    // The texture is set before the forced view so that there is a comic to show. The flag belongs
    // to the process and not to this screen, so reopening an episode does not force it again, and
    // a failed download returns above without using up the one showing.
    if (!*s_hasShownComic) {
        self->m_thumbnailHandler->ForceShow();
        *s_hasShownComic = true;
    }
}

} // namespace Tavro
