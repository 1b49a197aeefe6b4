#pragma once

#include "engine/object/Ref.h"
#include "ui/views/UIRedDotView.h"

namespace Tavro {

class IInventory;
class IPlayerManager;

/// Points the player to new boost cores until the boost-core tutorial is done.
class BoostCoreRedDotConditionProvider final : public RedDotConditionProvider {
public:
    static void Describe(TypeBuilder<BoostCoreRedDotConditionProvider>& type);
    bool ShouldShow() override;

private:
    Ref<IPlayerManager> m_player;
    Ref<IInventory> m_inventory;
};

/// Points the player to boost-core fragments until their tutorial is done.
class BoostCoreFragmentRedDotConditionProvider final : public RedDotConditionProvider {
public:
    static void Describe(TypeBuilder<BoostCoreFragmentRedDotConditionProvider>& type);
    bool ShouldShow() override;

private:
    Ref<IPlayerManager> m_player;
    Ref<IInventory> m_inventory;
};

} // namespace Tavro
