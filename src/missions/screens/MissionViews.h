#pragma once

#include "engine/base/DateTime.h"
#include "inventory/api/rewards/Reward.h"
#include "missions/api/MissionDisplay.h"
#include "ui/kit/UIView.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class Transform;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Tavro {

class ICharacterLoadoutManager;
class IPlayerGameMasterTemplates;
class MissionRewardCellView;
class UIViewFactory;

/// "current/end", as every mission's progress is written.
std::string MissionProgressRatio(int32_t current, int32_t end);
/// The share of a bar that a progress fills: 0 for an end of 0.
float MissionProgressFill(int32_t current, int32_t end);
/// The hours, minutes and seconds of a time left, two digits each; whole days are not shown.
std::vector<std::string> MissionCountdownParts(Duration remaining);

/// One cell per reward that is valid and gives something. A combined XP reward shows as the player's XP, and again
/// as the buddy robot's when that robot has a track of its own.
std::vector<Ref<MissionRewardCellView>> GenerateMissionRewards(UIViewFactory& viewFactory, const Ref<Transform>& parent,
                                                               const std::vector<Reward>& rewards,
                                                               const IPlayerGameMasterTemplates* templates,
                                                               const ICharacterLoadoutManager* loadouts);

/// One objective of a mission: what to do, and how far the player has come.
class MissionRequirementRowView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<MissionRequirementRowView>& type);

    void ConfigureView(const MissionProgressionDisplay& progression, const MissionDisplay& missionDisplay);

private:
    Ref<Nerin::UITextView> m_requirementTextView;
    Ref<Engine::Image> m_progressBarImage;
    Ref<Nerin::UITextView> m_progressTextView;
};

} // namespace Tavro
