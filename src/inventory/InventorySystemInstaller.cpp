#include "inventory/InventorySystemInstaller.h"

#include "account/api/ftue/IFTUEState.h"
#include "account/api/player/IPlayerManager.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/models/ICharacterSettings.h"
#include "companions/api/ITinkrelSettings.h"
#include "core/rpc/repositories/RPCRepository.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySettings.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/geodes/GeodeInteraction.h"
#include "inventory/rewards/RewardsSequencer.h"
#include "inventory/screens/ItemDetailsViewController.h"
#include "inventory/service/VXInventoryService.h"
#include "missions/api/missions/IMissionManager.h"
#include "missions/api/narrative/INarrativeManager.h"
#include "signals/MapSignals.h"
#include "signals/SignalBusInstaller.h"
#include "store/api/IShopManager.h"
#include "widgets/items/ItemImageView.h"

namespace Tavro {

void InventorySystemInstaller::Describe(TypeBuilder<InventorySystemInstaller>& type)
{
    type.Field<&InventorySystemInstaller::m_inventorySettings>()
        .Field<&InventorySystemInstaller::m_characterSettings>()
        .Field<&InventorySystemInstaller::m_tinkrelSettings>()
        .Field<&InventorySystemInstaller::m_resourceDrawerIconArchive>()
        .Field<&InventorySystemInstaller::m_minAdHocRequestPeriodSeconds>();
}

void InventorySystemInstaller::InstallBindings(Container& container)
{
    // The raw delta and the item calls are for the inventory and the few that own a kind of record; the map
    // tutorial joins the list as it arrives.
    container.Bind<VXInventoryService>()
        .WithInterfaces()
        .OnlyFor<Inventory, RPCRepository, ICharacterLoadoutManager, IPlayerManager, IFTUEState,
                 ItemDetailsViewController, INarrativeManager, IMissionManager, IShopManager>()
        .Eager();
    container.Bind<Inventory>(m_minAdHocRequestPeriodSeconds).WithInterfaces().Eager();
    container.BindInstance(m_inventorySettings).WithInterfaces().Eager().Queued();
    // By their own classes: the companions' settings also hear the server's.
    container.BindInstance(m_characterSettings).AsOwnClass().WithInterfaces().Queued();
    container.BindInstance(m_tinkrelSettings).AsOwnClass().WithInterfaces().Queued();
    container.Bind<RewardsSequencer>().WithInterfaces().Eager();
    container.Bind<GeodeContext>().WithInterfaces();
    container.BindInstance(m_resourceDrawerIconArchive).WithInterfaces();
    DeclareSignals<TinkrelWasRecycledSignal, RelicUnlockerRecordDidUpdateSignal, RelicItemRecordDidUpdateSignal,
                   RelicItemDidGetUsedSignal, RelicItemDidGetRemovedSignal, RelicItemDidEquipToUnlockerSignal,
                   RelicItemProgressDetailsDidGetSignal>(container);
    // The inventory hears a region's reveal at the root, where the map's scenes may not declare it. A second
    // declaration of a signal changes nothing.
    DeclareSignal<MapRegionStateDidChangeSignal>(container);
    DeclareSignal<TinkrelCollectionAnimationDidFinishSignal>(container);
}

} // namespace Tavro
