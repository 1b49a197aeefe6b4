#pragma once

#include "engine/object/Ref.h"

namespace Tavro {

class CharacterModel;

/// What walks beside the avatar: the map's followers find its model through this.
class IBuddyBotModel : public virtual Object {
public:
    /// Null until the model has loaded.
    virtual Ref<CharacterModel> GetCharacterModel() const = 0;
};

} // namespace Tavro
