#pragma once

#include "inventory/rewards/LevelUpScreenBase.h"

namespace Tavro {

class IPlayerProgressionManager;

/// Tells the player of a new level.
class PlayerLevelUpViewController final : public LevelUpScreenBase {
public:
    static void Describe(TypeBuilder<PlayerLevelUpViewController>& type);

    void Prepare(Protos::Player::PlayerProgressionTrackType track, LevelUpCompletion onComplete);

private:
    void ConfigureViews() override;

    Ref<IPlayerProgressionManager> m_progressionManager;
    Protos::Player::PlayerProgressionTrackType m_track{};
};

} // namespace Tavro
