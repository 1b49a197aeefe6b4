#pragma once

#include "engine/scene/Transform.h"
#include "inventory/api/rewards/Reward.h"
#include "ui/kit/UIView.h"

#include <span>
#include <vector>

namespace Di {
class Container;
}

namespace Tavro {

class ICharacterLoadoutManager;
class IPlayerGameMasterTemplates;
class MissionRewardCellView;

/// A short list of rewards, a cell each, as the missions show what they grant. Experience for the player and the buddy
/// shows as two cells, one for each.
class RewardsPreviewUIView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<RewardsPreviewUIView>& type);

    void Configure(std::span<const Reward> rewards);
    void DestroyCells();

    const std::vector<Ref<MissionRewardCellView>>& Cells() const { return m_rewardCellViews; }

private:
    void AddCell(Reward reward);

    Ref<Transform> m_rewardsListParentTransform;
    Ref<MissionRewardCellView> m_rewardCellPrefab;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<IPlayerGameMasterTemplates> m_playerGMTs;
    Ref<Di::Container> m_container;
    std::vector<Ref<MissionRewardCellView>> m_rewardCellViews;
};

} // namespace Tavro
