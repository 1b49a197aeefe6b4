/*
 * Declares a cell that holds one optional reward until the view starts, then turns it into text
 * and an icon.
 */
#pragma once

#include "engine/routine/Task.h"
#include "inventory/api/rewards/Reward.h"
#include "ui/kit/UIView.h"

#include <optional>

namespace Engine {
class Image;
}

namespace Nerin {
class UITextView;
}

namespace Tavro {

class IGameMasterTemplateService;
class IRewardIconRepository;

/// One reward of a mission: its icon, its name and how many.
class MissionRewardCellView final : public Nerin::UIView {
public:
    // The reward's name fills {0} and its amount {1}; this is only the default, as
    // m_rewardTextFormat is a described field.
    static constexpr const char* REWARD_TEXT_FORMAT = "{0}\nx {1}";

    static void Describe(TypeBuilder<MissionRewardCellView>& type);

    /// Shown when the view starts.
    void ConfigureView(Reward reward) { m_reward = std::move(reward); }
    const std::optional<Reward>& ConfiguredReward() const { return m_reward; }

private:
    void OnStart() override;
    // Static, with both arguments by value, so the coroutine keeps its own copies across the wait.
    static Task<> SetIconImageAsync(Ref<MissionRewardCellView> self, Reward reward);

    Ref<Engine::Image> m_iconImage;
    Ref<Nerin::UITextView> m_textView;
    Ref<Nerin::UITextView> m_textViewRewardName;
    std::string m_rewardTextFormat = REWARD_TEXT_FORMAT;
    Ref<IGameMasterTemplateService> m_gmtService;
    Ref<IRewardIconRepository> m_rewardIcons;
    // Empty until ConfigureView is called; a start without a reward leaves the cell untouched.
    std::optional<Reward> m_reward;
};

} // namespace Tavro
