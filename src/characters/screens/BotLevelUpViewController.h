#pragma once

#include "inventory/rewards/LevelUpScreenBase.h"

namespace Nerin {
class Halvorn;
}

namespace Tavro {

class IContactGameMasterTemplates;
class IPlayerGameMasterTemplates;

/// Tells of a robot's new level, beside the robot's 3-D view when the presenter has one.
class BotLevelUpViewController final : public LevelUpScreenBase {
public:
    static void Describe(TypeBuilder<BotLevelUpViewController>& type);

    void Prepare(Protos::Player::PlayerProgressionTrackType track, LevelUpCompletion onComplete,
                 Ref<Nerin::Halvorn> characterHalvorn);

private:
    void ConfigureViews() override;

    Ref<IPlayerGameMasterTemplates> m_playerTemplates;
    Ref<IContactGameMasterTemplates> m_contactTemplates;
    Protos::Player::PlayerProgressionTrackType m_track{};
    Ref<Nerin::Halvorn> m_characterHalvorn;
};

} // namespace Tavro
