/*
 * A screen for a single mission, which it receives through Prepare instead of looking it up. The
 * presenter passes the mission's state, its display data and its character, and these are kept as
 * members for the life of the screen. The two button handlers lead to giving the mission up, by
 * way of a separate confirm step, or to turning it in, whose result comes back to OnTurnedIn.
 */
#pragma once

#include "missions/api/Mission.h"
#include "missions/api/MissionDisplay.h"
#include "protocol/Protos.h"
#include "protocol/common/Character.h"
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

// Members hold these types only through Ref, so names are enough here; code that calls into them
// includes their headers itself.
class CharacterPortraitImageView;
class ICharacterLoadoutManager;
class INarrativeManager;
class IPlayerGameMasterTemplates;
class MissionRewardCellView;
class UIButton;
class UIViewFactory;
struct DismissMissionResult;
struct TurnInMissionResult;

/// One mission in full: who gives it, what it asks, how far the player is, the time left and what it gives, with
/// buttons to give it up or turn it in.
class MissionModalViewController final : public UIViewController {
public:
    using MissionState = Mission::MissionState;

    static void Describe(TypeBuilder<MissionModalViewController>& type);

    void Prepare(MissionState missionState, const MissionDisplay& display, Protos::Common::Character character);

    void OnDismissMissionDidTap();
    void DismissMissionDidConfirm();
    void OnTurnInDidTap();
    // Hands out the live list, not a copy, so iterators taken from it break when the list changes
    // size.
    const std::vector<Ref<MissionRewardCellView>>& RewardCells() const { return m_rewardCellViews; }

private:
    using Self = MissionModalViewController;

    void ViewWillLoad() override;
    void ViewWillUnload() override;
    // Left empty, so nothing is built at this step.
    void ConfigureViews() override {}
    void OnUpdate() override;
    void UpdateCountdownText();
    void ResetRewards();
    void OnTurnedIn(int64_t missionID, const TurnInMissionResult& result);

    Ref<UIButton> m_dismissMissionButton;
    Ref<UIButton> m_turnInMissionButton;
    Ref<CharacterPortraitImageView> m_botIconImageView;
    Ref<Nerin::UITextView> m_titleTextView;
    Ref<Nerin::UITextView> m_subTitleTextView;
    Ref<Nerin::UITextView> m_progressRatioTextView;
    Ref<Engine::Image> m_progressBarImage;
    Ref<SceneObject> m_progressBarContainer;
    Ref<Nerin::UITextView> m_rewardsLabelTextView;
    Ref<RectTransform> m_rewardsListRectTransform;
    Ref<Nerin::UITextView> m_countdownTextView;
    std::string m_countdownStringTemplateID = "ID_MISSION_TIME_COUNTDOWN_FORMAT";
    std::string m_failedTitleStringTemplateID = "ID_MISSION_FAILED_TITLE";
    std::string m_dismissTitleStringTemplateID = "ID_MISSION_CONFIRM_DISMISSAL_TITLE";
    std::string m_dismissDescriptionStringTemplateID = "ID_MISSION_CONFIRM_DISMISSAL_DESCRIPTION";

    Ref<UIViewFactory> m_viewFactory;
    Ref<INarrativeManager> m_narrativeManager;
    Ref<IPlayerGameMasterTemplates> m_playerGameMasterTemplates;
    Ref<ICharacterLoadoutManager> m_characterLoadoutManager;

    MissionState m_missionState = MissionState::Unset;
    // Empty until a display is stored, so test it before reading it.
    std::optional<MissionDisplay> m_missionDisplay;
    std::vector<Ref<MissionRewardCellView>> m_rewardCellViews;
    Protos::Common::Character m_character{};
};

} // namespace Tavro
