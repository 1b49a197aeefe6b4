/*
 * Passes cartridge installs on to the region service and turns region updates into availability
 * signals. The two paths meet in the service: an install with a geode detector asks for the
 * region's details again, while the announcement is made from whatever region update arrives. No
 * cartridge state is kept here.
 */
#include "map/regions/cartridges/MapRegionCartridgesManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/items/IItemGameMasterTemplates.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/regions/service/MapRegionService.h"
#include "protocol/deployable/Deployable.h"
#include "protocol/map/MapObject.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

namespace {

using Corvane::SharedProtos::Deployable::DeployableVisualEffectType;
using Corvane::SharedProtos::Item::ItemType;

/// The first ten geode detectors change what the region holds, so the region is asked for again.
bool RefreshesRegion(ItemType itemType)
{
    // Both ends count, so detectors 1 and 10 pass. The test relies on the ten detectors having
    // consecutive numbers with no other item between them.
    const auto number = static_cast<int32_t>(itemType);
    return number >= static_cast<int32_t>(ItemType::ITEM_GEODE_DETECTOR_1)
           && number <= static_cast<int32_t>(ItemType::ITEM_GEODE_DETECTOR_10);
}

} // namespace

void MapRegionCartridgesManager::Describe(TypeBuilder<MapRegionCartridgesManager>& type)
{
    type.Inject(&MapRegionCartridgesManager::m_service)
        .Inject(&MapRegionCartridgesManager::m_itemGameMasterTemplates)
        .Inject(&MapRegionCartridgesManager::m_signalBus);
}

void MapRegionCartridgesManager::SetCartridge(const std::string& regionID, ItemType itemType,
                                              Callback<void(const SetCartridgeResult&)> callback)
{
    m_service->SetCartridge(regionID, itemType,
                            {this, [this, regionID, itemType, callback](const SetCartridgeResult& result) {
                                 // The caller hears the result first and may pass an empty
                                 // callback. The refresh that follows depends on the item type,
                                 // not on the result.
                                 if (callback)
                                     callback(result);
                                 if (RefreshesRegion(itemType))
                                     m_service->GetRegionDetails(regionID, {});
                             }});
}

void MapRegionCartridgesManager::OnSignalFired(const MapRegionDidUpdateSignal& signal)
{
    if (!signal.Proto
        || (signal.UpdateType != MapRegionUpdateType::Added && signal.UpdateType != MapRegionUpdateType::Updated))
        return;
    // These defaults are announced for a region with no deployable, or with one that has no
    // origin, so listeners also learn that a region has no cartridge.
    bool isInstalled = false;
    auto cosmeticType = DeployableVisualEffectType::DEPLOYABLE_VISUAL_EFFECT_TYPE_NONE;
    const auto* deployable = signal.Proto->GameRegion().OrDefault().DeployableObject.Get();
    if (deployable && deployable->Origin) {
        const MapRegionCartridge cartridge(deployable);
        isInstalled = !cartridge.IsExpired();
        // The effect is looked up even for an expired cartridge, so the signal can carry false
        // together with an effect. An item without a template gives 0.
        const ItemData* item = m_itemGameMasterTemplates->TryGetItem(cartridge.Origin.Item);
        cosmeticType = static_cast<DeployableVisualEffectType>(item ? item->GetValue() : 0);
    }
    m_signalBus->Fire(MapRegionCartridgeAvailabilityDidChangeSignal{signal.Proto->Id, isInstalled, cosmeticType});
}

} // namespace Tavro
