#pragma once

#include "engine/object/Event.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"

namespace Tavro {

/// The developers' chooser of a player robot and an opponent, which the settings hold in their screen for the
/// developers' fights and spawns.
class IDebugCharacterSelectView : public virtual Object {
public:
    using Character = Protos::Common::Character;

    /// Called with the player's and the opponent's robot when the choice is confirmed.
    Event<Character, Character> OnCharactersSelected;

    virtual void ShowPlayerSelect(bool isShown) = 0;
    virtual void ShowNPCSelect(bool isShown) = 0;
    virtual void Show() = 0;
};

} // namespace Tavro
