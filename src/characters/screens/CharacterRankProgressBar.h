#pragma once

#include "engine/routine/Task.h"
#include "protocol/Protos.h"
#include "protocol/common/Character.h"
#include "ui/kit/UIView.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class IPlayerProgressionManager;
class ProgressBarUIView;
class RankIconAssetArchive;

/// A robot's way through its ranks: one marker a rank, with the rank's badge, and the bar at the robot's precise rank.
class CharacterRankProgressBar final : public Nerin::UIView {
public:
    static constexpr const char* LevelTextID = "ID_BOT_LEVEL_LABEL";

    static void Describe(TypeBuilder<CharacterRankProgressBar>& type);

    void Initialize(Protos::Common::Character character);
    /// Shows the robot's level and precise rank again, keeping the markers while the number of ranks stays.
    void Refresh();

private:
    void ShowLevel();

    Task<> ShowRankIcon(Ref<Nerin::UIView> marker, int32_t rank);

    Ref<ProgressBarUIView> m_progressBar;
    Ref<Nerin::UITextView> m_currentLevelText;
    Ref<IPlayerProgressionManager> m_playerProgressionManager;
    Ref<RankIconAssetArchive> m_rankIconAssetArchive;
    Protos::Common::Character m_character{};
    int32_t m_maxRank = 0;
};

} // namespace Tavro
