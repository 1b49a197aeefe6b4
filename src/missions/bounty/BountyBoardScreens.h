/*
 * Declares the views of the bounty board feature, together with the map button and the banner
 * handler that lead to it. The screen is handed a whole board, the header cell takes the same
 * details, and each tier cell takes one tier and keeps a list of smaller views for its objectives.
 * Views are filled through Configure methods instead of constructors, so one can be filled again
 * with newer data. The screen and the button both listen for the board update signal and answer it
 * by rebuilding or reconfiguring themselves. The banner handler works apart from them, driven by
 * the signal that a tier is complete.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "foundation/tarrow/scene/AnimatorHandles.h"
#include "missions/api/MissionSignals.h"
#include "missions/api/bounty/IBountyBoardScreen.h"
#include "missions/bounty/BountyBoardDetails.h"
#include "signals/ISignalListener.h"
#include "signals/UISignals.h"
#include "ui/controls/UIButton.h"
#include "ui/screens/UIViewController.h"

#include <optional>
#include <vector>

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Tavro {

class BountyBoardMissionFrameImageView;
class BountyBoardSplashImageView;
class CharacterUnlockRewardUIView;
class MissionIconImageView;
class GridLayoutGroup;
class IEpisodesManager;
class IGlobalGameFeatureGateSettings;
class IPlayerManager;
class MissionManager;
class MissionRewardsPreviewUIView;
class ProgressBarUIView;
class RaidDifficultyView;
class TimerView;
class INotificationBanner;
class UIViewFactory;
class UIWindow;
class MenuTabIconAssetArchive;
// The fixed underlying type lets these enums be declared without their enumerators, which is
// enough to pass them by value below. It has to match the type in the full definition, or the two
// declarations conflict.
enum class FeatureGate : int32_t;
enum class FeatureGateState : int32_t;

/// One objective of a bounty board tier: what to do, a mark once done, and the progress when it counts more than one.
class BountyBoardMissionView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<BountyBoardMissionView>& type);

    void Configure(const MissionProgressionDisplay& display);

private:
    Ref<Engine::Image> m_image;
    Ref<Engine::Image> m_frameImage;
    Ref<SceneObject> m_finishedObject;
    Ref<Nerin::UITextView> m_nameTextView;
    Ref<MissionIconImageView> m_missionImage;
    // White with an alpha of 0.5: as a multiplying tint it keeps the hue of what it colours and
    // halves its opacity.
    Color m_finishedMissionColor = Color(1, 1, 1, 0.5f);
    Ref<ProgressBarUIView> m_progressBarView;
    Ref<SceneObject> m_progressGroup;
};

/// What the board's grand reward gives: a list of rewards, or the robot that it unlocks.
class BountyBoardRewardsPreviewView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<BountyBoardRewardsPreviewView>& type);

    // An empty optional is a legal argument here, so the method has to cope with a board that has
    // no such mission, and callers need no dummy one.
    void Configure(const std::optional<Mission>& mission);

private:
    Ref<MissionRewardsPreviewUIView> m_defaultRewardsView;
    Ref<CharacterUnlockRewardUIView> m_characterUnlockRewardView;
};

/// The board's header: its title and texts, the time left, how many tiers are done and the grand reward.
class BountyBoardInfoCell final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<BountyBoardInfoCell>& type);

    void Configure(const BountyBoardDetails& board);

private:
    Ref<BountyBoardSplashImageView> m_splashImageView;
    Ref<TimerView> m_remainingTimeView;
    Ref<SceneObject> m_remainingTimeGroup;
    Ref<Nerin::UITextView> m_titleTextView;
    Ref<Nerin::UITextView> m_subtitleTextView;
    Ref<Nerin::UITextView> m_descriptionTextView;
    Ref<Nerin::UITextView> m_rewardsLabelTextView;
    Ref<BountyBoardRewardsPreviewView> m_rewardsPreviewView;
    Ref<ProgressBarUIView> m_boardProgressView;
    std::string m_rewardsTextID = "ID_TITLE_MISSION_REWARDS";
};

/// One tier of the board: its name, its objectives laid out for its icon size, and what it gives.
class BountyBoardTierCell final : public Nerin::UIView {
public:
    struct GridSettings {
        static void Describe(TypeBuilder<GridSettings>& type);

        Ref<BountyBoardMissionView> MissionViewTemplate;
        Vector2 CellSize;
        Vector2 Spacing;
        int32_t FixedColumnCount = 0;
    };
    struct GridSettingOverride {
        static void Describe(TypeBuilder<GridSettingOverride>& type);

        // The braces set the enum to its zero value, so a fresh override holds a defined icon size
        // even before its fields are filled.
        Corvane::SharedProtos::Episode::MissionBoardTierIconSize IconSize{};
        GridSettings Settings;
    };

    static void Describe(TypeBuilder<BountyBoardTierCell>& type);

    void Configure(const BountyBoardTierInfo& tier);
    void ClearMissionViews();
    // Hands back a pointer rather than a reference, so callers must check for null before they
    // read a template or a cell size from it.
    const GridSettings* TryGetGridSettings(const BountyBoardTierInfo& tier) const;
    // Refers to the live list, not to a snapshot: once the cell's views are cleared or rebuilt,
    // iterators taken from it earlier no longer hold.
    const std::vector<Ref<BountyBoardMissionView>>& MissionViews() const { return m_missionViews; }

private:
    Ref<GridLayoutGroup> m_missionsViewGroup;
    Ref<Nerin::UITextView> m_tierNameTextView;
    Ref<BountyBoardMissionView> m_missionViewTemplate;
    Ref<RaidDifficultyView> m_difficultyView;
    // Each entry pairs an icon size with a full set of grid settings, so an override brings its
    // own template, cell size, spacing and column count rather than changing one value.
    std::vector<GridSettingOverride> m_missionGridSettingsOverrides;
    Ref<MissionRewardsPreviewUIView> m_rewardsPreviewView;
    // Empty until a tier is stored, which tells a cell that was never configured from one that
    // shows a tier.
    std::optional<BountyBoardTierInfo> m_tierInfo;
    std::vector<Ref<BountyBoardMissionView>> m_missionViews;
};

/// The bounty board: its header and a cell for each tier, scrolled to the first tier that waits to be collected.
class BountyBoardViewController final : public UIViewController,
                                        public IBountyBoardScreen,
                                        public ISignalListener<BountyBoardDidUpdateSignal>,
                                        public ISignalListener<BountyBoardCharacterUnlockSequenceDidFinishSignal> {
public:
    static void Describe(TypeBuilder<BountyBoardViewController>& type);

    void GenerateCells();
    // The shared pointer can be null, unlike the references that the cells' own Configure methods
    // take, so the absence of a board has to be dealt with here, before a cell is filled.
    void ConfigureBountyBoard(const std::shared_ptr<BountyBoardDetails>& board);
    void SetInfoText(bool isActive, const std::string& text);
    void SetFeatureGateText(const std::string& featureNameStringID, FeatureGate feature, FeatureGateState state);
    void ResetCells();
    void ResetScrollPosition();
    // The signal's content is not read. It serves as a cue, and GenerateCells, which takes no
    // arguments, has to find the current board by itself.
    void OnSignalFired(const BountyBoardDidUpdateSignal&) override { GenerateCells(); }
    void OnSignalFired(const BountyBoardCharacterUnlockSequenceDidFinishSignal&) override { Dismiss(); }
    const std::vector<Ref<Nerin::UIView>>& Views() const { return m_views; }

private:
    void ConfigureViews() override;
    // Static, with its own handle to the screen: parameters are copied into the coroutine's frame,
    // so after a suspension the code works through that handle and not through a bare this
    // pointer.
    static Task<> ScrollToTransformAsync(Ref<BountyBoardViewController> self, Ref<RectTransform> rect);

    Ref<Nerin::UITextView> m_infoTextView;
    std::string m_noBountyBoardStringID = "ID_EPISODE_NO_BOUNTY_BOARD";
    std::string m_levelGateFormatStringID = "ID_FEATURE_LEVEL_GATED_FORMAT";
    std::string m_missionGateFormatStringID = "ID_FEATURE_MISSION_GATED_FORMAT";
    std::string m_bountyBoardStringID = "ID_TAB_BOUNTY_BOARD";
    Ref<RectTransform> m_listRootRectTransform;
    Ref<UIViewFactory> m_viewFactory;
    Ref<IEpisodesManager> m_episodesManager;
    Ref<IPlayerManager> m_playerManager;
    Ref<IGlobalGameFeatureGateSettings> m_featureGateSettings;
    // Holds the base type so that cells of different classes can share one list. A reader that
    // needs a particular cell has to cast.
    std::vector<Ref<Nerin::UIView>> m_views;
};

/// The map's bounty board button, whose animator shows whether a board runs and whether a tier waits to be collected.
class BountyBoardButtonView final : public UIButton, public ISignalListener<BountyBoardDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<BountyBoardButtonView>& type);

    void Configure();
    // Runs the full Configure again, so whatever that method does must bear being repeated while
    // the button is on screen.
    void OnSignalFired(const BountyBoardDidUpdateSignal&) override { Configure(); }

private:
    void OnStart() override;
    void OnEnable() override;

    Tarrow::AnimatorBoolHandle m_hasCompletedMissionBool = "HasCompletedMission";
    Tarrow::AnimatorBoolHandle m_hasValidBountyBoardBool = "HasValidBountyBoard";
    Ref<Engine::Animator> m_animator;
    Ref<BountyBoardSplashImageView> m_previewImageView;
    Ref<IEpisodesManager> m_episodesManager;
    Ref<IGlobalGameFeatureGateSettings> m_featureGateSettings;
    bool m_isStarted = false;
};

/// Tells with a banner on the map that a tier of the board is done, and opens the board from it.
class BountyBoardNotificationHandler final : public Component,
                                             public ISignalListener<BountyBoardTierDidCompleteSignal> {
public:
    static void Describe(TypeBuilder<BountyBoardNotificationHandler>& type);

    void OnSignalFired(const BountyBoardTierDidCompleteSignal& signal) override;
    void OpenBountyBoardView();

private:
    // Takes the tier by value because the signal that carried it is passed by reference and may be
    // gone by the time the coroutine resumes.
    static Task<> ShowToastAsync(Ref<BountyBoardNotificationHandler> self, BountyBoardTierInfo tier);
    // Depends on its arguments alone, so it can be called from the static coroutine above without
    // a handler at hand.
    static bool CanShowToast(const Ref<MissionManager>& missions, int64_t missionID);

    std::string m_bountyBoardTierCompletedID = "ID_NOTIFICATION_COMPLETED_BOUNTY_BOARD_TIER";
    Ref<INotificationBanner> m_notificationBannerViewController;
    Ref<UIWindow> m_uiWindow;
    Ref<MenuTabIconAssetArchive> m_menuTabIconAssetArchive;
    Ref<IGlobalGameFeatureGateSettings> m_featureGateSettings;
    Ref<MissionManager> m_missionManager;
};

} // namespace Tavro
