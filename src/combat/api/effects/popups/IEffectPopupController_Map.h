#pragma once

#include "inventory/api/IInventory.h"

namespace Tavro {

/// The heal numbers of the map's screens, shown over the screen where a repair item was used.
class IEffectPopupController_Map : public virtual Object {
public:
    /// For IInventory::UseCharacterItem on `target`, starting now: shows the heal once the server has answered.
    virtual IInventory::UseCharacterItemCallback UseItemCallbackFor(Protos::Common::Character target) = 0;
};

/// The popups' callback for a use on `target` that starts now, or none where no popups are bound (a screen opened
/// off the map).
inline IInventory::UseCharacterItemCallback HealPopupCallback(const Ref<IEffectPopupController_Map>& popups,
                                                              Protos::Common::Character target)
{
    return popups ? popups->UseItemCallbackFor(target) : IInventory::UseCharacterItemCallback{};
}

} // namespace Tavro
