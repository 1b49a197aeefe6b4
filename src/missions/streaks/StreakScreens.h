#pragma once

#include "core/api/audio/TavroAudioEventName.h"
#include "inventory/api/rewards/Reward.h"
#include "missions/api/MissionDetails.h"
#include "missions/streaks/ProgressNotchContainerCell.h"
#include "ui/screens/UIViewController.h"

#include <optional>
#include <vector>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Tavro {

class AudioAssetManager;
class INarrativeManager;
class IRewardIconRepository;
class IStreaksManager;
class StreaksMissionContainerCell;
class UIButton;
class UIViewFactory;
class UIWindow;

/// One reward of a day of the login streak, ticked off once collected.
class StreakRewardCellVisuals final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<StreakRewardCellVisuals>& type);

    void Prepare(const Reward& reward, bool collected);

private:
    static Task<> SetIconImage(Ref<StreakRewardCellVisuals> self, Reward reward);

    Ref<Engine::Image> m_rewardIconImage;
    Ref<SceneObject> m_checkMarkImage;
    Ref<Nerin::UITextView> m_amountText;
    float m_completeOpacity = 0.5f;
    float m_notCompletedOpacity = 1;
    Ref<IRewardIconRepository> m_rewardIcons;
};

/// One day of the login streak: its number and its rewards, today's highlighted.
class StreakRewardCell final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<StreakRewardCell>& type);

    void Prepare(int day, const std::vector<Reward>& rewards, StreakRewardStatus status);

private:
    Ref<Engine::Image> m_rewardVisualsContainerImage;
    Ref<Engine::Sprite> m_darkBackgroundSprite;
    Ref<Engine::Sprite> m_highlightSprite;
    Ref<Nerin::UITextView> m_dayText;
    Ref<UIViewFactory> m_viewFactory;
};

/// The login streak: a cell for each day with its reward, today's highlighted, and a button that collects it.
class LoginStreaksViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<LoginStreaksViewController>& type);

    void Prepare(const std::optional<MissionDetails>& details);
    void OnCollectRewards();

private:
    void ViewWillLoad() override;
    void ViewDidLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override {}

    std::vector<Ref<StreakRewardCell>> m_cells;
    Ref<Nerin::UITextView> m_dayText;
    Ref<UIButton> m_collectRewardsButton;
    std::string m_streakDayTextID = "ID_STREAK_DAY_LABEL";
    TavroAudioEventName m_audioEventName = TavroAudioEventName::Victory;
    int64_t m_missionID = 0;
    Ref<INarrativeManager> m_narrativeManager;
    Ref<UIWindow> m_uiWindow;
    Ref<AudioAssetManager> m_audioAssetManager;
};

/// The streak row of the daily missions: each streak as its name and a bar of notches.
class StreakMissionsCell final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<StreakMissionsCell>& type);

    void Prepare(const std::vector<MissionDetails>& missionDetails);
    void OnCheckNextTierReady(const std::optional<MissionDetails>& details, bool available);
    const std::vector<Ref<StreaksMissionContainerCell>>& Rows() const { return m_rows; }

private:
    Ref<Transform> m_streakMissionCellsContainer;
    Ref<UIViewFactory> m_viewFactory;
    Ref<IStreaksManager> m_streaksManager;
    std::vector<Ref<StreaksMissionContainerCell>> m_rows;
};

} // namespace Tavro
