#pragma once

#include "raid/results/RaidNextFloorViewControllerBase.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class RaidLevelsView;
class TimerView;

/// A floor won: which one, the raid's floors with those beaten, and a countdown to the next floor, which starts here
/// unless the player goes to the waiting lobby first.
class RaidVictoryViewController final : public RaidNextFloorViewControllerBase {
public:
    static void Describe(TypeBuilder<RaidVictoryViewController>& type);

    void Prepare(DateTime nextLevelStartTime);

protected:
    void ConfigureViews() override;

private:
    std::string m_levelCompleteID = "ID_RAID_VICTORY_LEVEL_COMPLETE";
    std::string m_nextLevelCountdownID = "ID_RAID_VICTORY_NEXT_LEVEL_COUNTDOWN";
    int64_t m_nextLevelStartTimeOffsetMilliseconds = 500;
    Ref<TimerView> m_timerView;
    Ref<Nerin::UITextView> m_levelCompleteText;
    Ref<Nerin::UITextView> m_nextLevelCountdownText;
    Ref<RaidLevelsView> m_raidLevelsView;
};

} // namespace Tavro
