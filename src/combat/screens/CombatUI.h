#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace Tavro {

class CombatTurnView;
class CombatViewController;
class DeckManipulationView;

/// Where the combat scene's playback finds the views it drives. The views enter themselves as they are injected.
class CombatUI final : public virtual Object {
public:
    static void Describe(TypeBuilder<CombatUI>& type);

    Ref<CombatViewController> CombatViewController;
    Ref<DeckManipulationView> DeckManipulationView;
    Ref<CombatTurnView> CombatTurnView;
};

} // namespace Tavro
