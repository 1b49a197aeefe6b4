#pragma once

#include "core/api/stringtemplates/IDynamicStringTemplateManager.h"

namespace Tavro {

struct CharacterLoadoutCombatCardSlot;
struct TinkrelInventoryRecord;

/// Picks one of the player's companions for a combat-card slot of a robot.
class ITinkrelSelectScreen : public virtual Object {
public:
    using TinkrelType = Protos::Tinkrel::TinkrelV3Type;

    /// Without a filter every companion is listed.
    virtual void Prepare(IDynamicStringTemplateManager::TinkrelCards tinkrelCombatCardDetails,
                         Callback<bool(TinkrelType)> shouldShowTinkrelCallback,
                         Callback<void(const TinkrelInventoryRecord&)> confirmCallback,
                         CharacterLoadoutCombatCardSlot cardSlot, Protos::Common::Character character,
                         Callback<> cancelledCallback) = 0;
};

} // namespace Tavro
