/*
 * Plain message structs that tell listeners about a character's animations, buddy and equipment.
 */
#pragma once

#include "characters/api/loadout/BuddyCharacter.h"
#include "protocol/characterloadout/CharacterCombatCardSlotFwd.h"
#include "protocol/common/CharacterFwd.h"

#include <memory>
#include <string>

// Signals about characters' loadouts and animations.

namespace Tavro {

class CharacterModItem;
class ICharacterLoadout;

struct AnimationDidBeginSignal {
    std::string Name;
};

struct AnimationDidEndSignal {
    std::string Name;
};

struct AnimationEventDidTriggerSignal {
    std::string Name;
};

struct BuddyCharacterDidUpdateSignal {
    // The type is written with its namespace because the member takes the same name. It is held by
    // value, which needs the full definition from the included header.
    Tavro::BuddyCharacter BuddyCharacter;
};

struct CharacterLoadoutCombatCardSlotDidUnlockReplacementSignal {
    Corvane::SharedProtos::Common::Character Character{};
    Corvane::SharedProtos::characterloadout::CharacterCombatCardSlot Slot{};
};

struct CharacterLoadoutDidUpdateSignal {
    std::shared_ptr<ICharacterLoadout> Loadout;
};

struct CharacterModItemEquipmentDidChangeSignal {
    Corvane::SharedProtos::Common::Character Character{};
    // A shared pointer, unlike the buddy above, so the forward declaration is enough.
    std::shared_ptr<Tavro::CharacterModItem> CharacterModItem;
};

} // namespace Tavro
