/*
 * Splits the episode screen into three nested views: the controller creates mission cells, and a
 * cell with tiered progress creates reward icons. Data goes down through Prepare and
 * ConfigureView, while a tap is handled by the view that has the button, so cells and icons talk
 * to the narrative manager and the window themselves. A cell keeps its own copy of the mission's
 * display, which later taps read, so it does not follow changes made elsewhere.
 */
#pragma once

#include "inventory/api/rewards/Reward.h"
#include "missions/api/MissionDisplay.h"
#include "missions/api/episodes/EpisodeData.h"
#include "missions/api/episodes/IEpisodesScreen.h"
#include "ui/kit/UIView.h"
#include "ui/screens/UIViewController.h"

#include <optional>
#include <vector>

namespace Engine {
class Image;
}

namespace Nerin {
class UITextView;
}

namespace Tavro {

class CharacterPortraitArchive;
class IEpisodesManager;
class INarrativeManager;
class IRewardIconRepository;
class ProfilePictureAssetArchive;
class ProgressBarUIView;
class ThumbnailHandler;
class UIButton;
class UIViewFactory;
class UIWindow;
struct TurnInMissionResult;

/// One reward step of an episode's mission: how far the player is towards it, and a button that collects it.
class EpisodeRewardIcon final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<EpisodeRewardIcon>& type);

    // Sets the icon's whole look, so it must run before a tap, which sends the mission ID stored
    // here.
    void Prepare(int64_t missionID, bool isAvailable, int currentValue, int requiredValue);
    void CollectRewardButtonDidTap();
    void CollectRewards(const TurnInMissionResult& result);
    void SetCellRewardIconAsync(const Reward& reward);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCollected();
    static Task<> LoadIcon(Ref<EpisodeRewardIcon> self, Reward reward);

    std::vector<Reward> m_rewards;
    int64_t m_missionID = 0;
    Ref<UIButton> m_collectButton;
    Ref<SceneObject> m_collectedCheckmarkObject;
    Ref<Nerin::UITextView> m_rewardAmountText;
    Ref<Engine::Image> m_rewardIcon;
    Ref<IRewardIconRepository> m_rewardIcons;
    Ref<INarrativeManager> m_narrativeManager;
    Ref<UIWindow> m_uiWindow;
};

/// One live mission of the episode: its title, description, icon and progress, with its reward steps or, for a
/// mission without steps, a button that collects it once it is done.
class EpisodeMissionPreviewCell final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<EpisodeMissionPreviewCell>& type);

    // Meant to run once per cell: the reward icons of a tiered mission are appended, not replaced.
    void ConfigureView(const MissionDisplay& display);
    void ToggleInfoPanel();
    void ToggleRewardsPanel();
    const std::vector<Ref<EpisodeRewardIcon>>& RewardIcons() const { return m_rewardIcons; }

private:
    using Self = EpisodeMissionPreviewCell;

    void OnEnable() override;
    void OnDisable() override;
    void ConfigureProgressText();
    void ConfigureTieredProgressBar();
    void ConfigureProgressBar(bool isTiered);
    // Static with a counted reference to its cell, so that the coroutine can test after its wait
    // whether the cell still exists.
    static Task<> SetMissionIconAsync(Ref<EpisodeMissionPreviewCell> self);
    void TurnInAndPresentLootBox();
    void PresentLootBox(const std::vector<Reward>& rewards);
    void PresentMissionModal();
    void OnLootCollected();

    Ref<Nerin::UITextView> m_title;
    Ref<Nerin::UITextView> m_description;
    Ref<Nerin::UITextView> m_progressText;
    Ref<UIButton> m_infoButton;
    Ref<SceneObject> m_infoPanel;
    Ref<UIButton> m_rewardsButton;
    Ref<SceneObject> m_rewardsPanel;
    Ref<RectTransform> m_rewardsScrollViewContentRect;
    Ref<UIButton> m_turnInButton;
    Ref<Engine::Image> m_missionIcon;
    Ref<ProgressBarUIView> m_missionProgressBar;
    Ref<UIViewFactory> m_viewFactory;
    Ref<CharacterPortraitArchive> m_portraitArchive;
    Ref<ProfilePictureAssetArchive> m_profileAssetArchive;
    Ref<UIWindow> m_uiWindow;
    Ref<INarrativeManager> m_narrativeManager;

    // Empty until ConfigureView has run; ToggleRewardsPanel tests it before acting.
    std::optional<MissionDisplay> m_missionDisplay;
    // Decides whether the rewards button opens the panel or acts on the mission as a whole.
    bool m_hasTieredProgress = false;
    // The first success progression of the mission. The progress helpers dereference it unchecked,
    // so ConfigureView sets it before it calls them.
    std::optional<MissionProgressionDisplay> m_progressDisplay;
    std::vector<Ref<EpisodeRewardIcon>> m_rewardIcons;
    // True from sending a turn-in until its answer arrives, to hold back repeated taps.
    bool m_isTurningIn = false;
};

/// The current story episode: its title, the time left, its comic, and a cell for each of its live missions.
class EpisodesViewController final : public UIViewController, public IEpisodesScreen {
public:
    // A tick is 100 nanoseconds, so 10,000 of them make a millisecond.
    static constexpr int64_t TICKS_PER_MS = 10000;

    static void Describe(TypeBuilder<EpisodesViewController>& type);

    void Prepare(const std::string& episodeID) override;
    // Ignored while the dismiss button is hidden or disabled.
    void BackDismiss() override;
    void OnThumbnailDidTap();
    void OnDidExitFullscreenComic();
    void SetEpisodeImage(const std::string& url);
    const std::vector<Ref<EpisodeMissionPreviewCell>>& Cells() const { return m_cells; }
    /// The comic has been shown full screen once in this run.
    static bool HasShownComic();

private:
    using Self = EpisodesViewController;

    void ViewWillLoad() override;
    void ViewWillUnload() override;
    // Empty because the content depends on an episode, which arrives only through Prepare and the
    // manager's answer.
    void ConfigureViews() override {}
    void Configure(const EpisodeData& episode);
    void DismissAnimated() { Dismiss(true); }
    // Takes the URL by value, since the coroutine outlives the call that starts it.
    static Task<> DownloadComic(Ref<EpisodesViewController> self, std::string url);

    Ref<ThumbnailHandler> m_thumbnailHandler;
    Ref<UIButton> m_dismissButton;
    Ref<Nerin::UITextView> m_episodeTitle;
    Ref<Nerin::UITextView> m_episodeTimeLeft;
    // Used when the scene gives no text ID of its own.
    std::string m_timeLeftTextID = "ID_EPISODE_TIME_LEFT";
    Ref<SceneObject> m_noMissionsObject;
    Ref<RectTransform> m_listRootRectTransform;
    Ref<IEpisodesManager> m_episodesManager;
    Ref<UIViewFactory> m_viewFactory;
    std::optional<EpisodeData> m_episodeData;
    // In the order of the episode's missions, without those that were filtered out.
    std::vector<Ref<EpisodeMissionPreviewCell>> m_cells;
};

} // namespace Tavro
