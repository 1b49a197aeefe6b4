#pragma once

#include "inventory/api/rewards/Reward.h"
#include "missions/api/Mission.h"
#include "protocol/Protos.h"
#include "protocol/common/Character.h"
#include "ui/kit/UIView.h"

#include <optional>
#include <vector>

namespace Nerin {
class UITextView;
}

namespace Tavro {

class CharacterUnlockImageView;
class IContactGameMasterTemplates;
class INarrativeManager;
class RewardsPreviewUIView;
class SignalBus;
class UIButton;
class UIWindow;
struct TurnInMissionResult;

/// What one mission gives, with a button that turns it in once it is done and plays its reward sequence.
class MissionRewardsPreviewUIViewBase : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<MissionRewardsPreviewUIViewBase>& type);

    void Configure(const Mission& mission);
    void OnCollectRewardsTapped();

protected:
    void OnAwake() override;
    void OnDestroy() override;
    virtual void ConfigureRewards(const std::shared_ptr<const std::vector<Reward>>& rewards) = 0;
    /// The loot box of the rewards; `onComplete` when it closes.
    virtual void OnRewardsCollected(const std::vector<Reward>& rewards, Callback<> onComplete);

    Ref<UIWindow> m_uiWindow;
    Ref<SignalBus> m_signalBus;

private:
    void OnTurnedIn(int64_t missionID, const TurnInMissionResult& result);

    Ref<Nerin::UIView> m_backgroundPanel;
    Ref<SceneObject> m_collectRewardsContainer;
    Ref<UIButton> m_collectRewardsButton;
    Ref<INarrativeManager> m_narrativeManager;
    std::optional<Mission> m_mission;
};

/// A mission's rewards as a list.
class MissionRewardsPreviewUIView final : public MissionRewardsPreviewUIViewBase {
public:
    static void Describe(TypeBuilder<MissionRewardsPreviewUIView>& type);

private:
    void ConfigureRewards(const std::shared_ptr<const std::vector<Reward>>& rewards) override;

    Ref<RewardsPreviewUIView> m_rewardsPreviewView;
};

/// A mission that unlocks a robot: the robot, and its unlock sequence once collected.
class CharacterUnlockRewardUIView final : public MissionRewardsPreviewUIViewBase {
public:
    static void Describe(TypeBuilder<CharacterUnlockRewardUIView>& type);

    void Configure(Protos::Common::Character character);
    using MissionRewardsPreviewUIViewBase::Configure;

private:
    void ConfigureRewards(const std::shared_ptr<const std::vector<Reward>>& rewards) override;
    void OnRewardsCollected(const std::vector<Reward>& rewards, Callback<> onComplete) override;

    Ref<CharacterUnlockImageView> m_unlockImage;
    Ref<Nerin::UITextView> m_characterUnlockTextView;
    std::string m_characterUnlockFormatText = "ID_MISSION_BOARD_CHARACTER_UNLOCK_FORMAT";
    Ref<IContactGameMasterTemplates> m_contactTemplates;
    Protos::Common::Character m_character{};
};

} // namespace Tavro
