#pragma once

#include "engine/object/Callback.h"

#include <memory>

namespace Tavro {

class IMapCharacterData;

/// An enemy standing on the map, as far as what follows a fight with it needs.
class IMapCharacter : public virtual Object {
public:
    virtual std::shared_ptr<IMapCharacterData> CharacterData() const = 0;
    virtual void SetSelectableColliderActive(bool isActive) = 0;
    /// Goes at once, or after its despawn animation.
    virtual void Despawn(bool shouldPlayAnimation) = 0;
    /// Its beaten pose.
    virtual void SetDefeated() = 0;
    /// The defeat effect flies to the region's point of interest; `onFinished` runs when it lands.
    virtual void PlayDefeatDespawnAnimation(Callback<void()> onFinished) = 0;
};

} // namespace Tavro
