#pragma once

#include "engine/object/Ref.h"
#include "ui/views/UIRedDotView.h"

namespace Tavro {

class IInventory;

/// Points the player to a mission that waits to be turned in.
class MissionRedDotConditionProvider final : public RedDotConditionProvider {
public:
    static void Describe(TypeBuilder<MissionRedDotConditionProvider>& type);
    bool ShouldShow() override;

private:
    Ref<IInventory> m_inventory;
};

} // namespace Tavro
