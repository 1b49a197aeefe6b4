#pragma once

#include "engine/object/Ref.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"

#include <vector>

namespace Engine {
class Sprite;
}

namespace Tavro {

/// Whether a robot is offered to a new player as unlocked.
struct BotUnlockData {
    static void Describe(TypeBuilder<BotUnlockData>& type);

    Protos::Common::Character m_character{};
    bool m_unlocked = false;
};

/// The roster's authored settings.
class ICharacterSettings : public virtual Object {
public:
    /// For a robot that has no portrait of its own.
    virtual const Ref<Engine::Sprite>& DefaultPortraitImage() const = 0;
    virtual const std::vector<BotUnlockData>& BotUnlockData() const = 0;
};

} // namespace Tavro
