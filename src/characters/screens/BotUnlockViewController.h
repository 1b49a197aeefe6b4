#pragma once

#include "inventory/rewards/LevelUpScreenBase.h"
#include "protocol/common/Character.h"

namespace Tavro {

class IContactGameMasterTemplates;

/// Tells the player that a robot has joined the roster.
class BotUnlockViewController final : public LevelUpScreenBase {
public:
    static void Describe(TypeBuilder<BotUnlockViewController>& type);

    void Prepare(Protos::Common::Character character, LevelUpCompletion onComplete);

private:
    void ConfigureViews() override;

    Ref<IContactGameMasterTemplates> m_contactTemplates;
    Protos::Common::Character m_character{};
};

} // namespace Tavro
