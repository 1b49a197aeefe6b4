#pragma once

#include "missions/api/MissionDetails.h"
#include "missions/api/streaks/IStreaksProgressModal.h"
#include "ui/kit/UIView.h"

#include <optional>

namespace Tavro {

struct GetStreaksResult;
class IStreaksManager;
class StreaksMissionContainerCell;

/// The rewards screen's bar of the streak that the rewards shown belong to, fetched fresh from the server.
class StreaksProgressModalViewController final : public Nerin::UIView, public IStreaksProgressModal {
public:
    static void Describe(TypeBuilder<StreaksProgressModalViewController>& type);

    void SetMissionDetails(const std::optional<MissionDetails>& missionDetails) override;

    const std::optional<MissionDetails>& ShownStreak() const { return m_missionDetails; }

private:
    void OnStreaks(const std::optional<MissionDetails>& given, const GetStreaksResult& result);
    void OnRewardsChecked(const std::optional<MissionDetails>& streak, bool isAvailable);

    Ref<StreaksMissionContainerCell> m_streakMissionContainerCell;
    Ref<IStreaksManager> m_streaksManager;
    std::optional<MissionDetails> m_missionDetails;
};

} // namespace Tavro
