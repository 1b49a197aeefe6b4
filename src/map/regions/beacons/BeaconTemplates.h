/*
 * Keeps a template for each kind of beacon beside the shared settings, and joins the two by
 * copying the item cost of the patrol mode beacon into the settings. Both write paths do that
 * join, which is why neither has to come first.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "map/api/regions/beacons/IBeaconTemplates.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

/// The beacons, as the template service fills them. Settings and kinds may arrive in either order.
class BeaconTemplates final : public IBeaconTemplates {
public:
    const BeaconSettings& Settings() const override { return m_settings; }
    const BeaconTemplate* TryGetBeaconTemplate(Protos::Beacon::Beacon beacon) const override
    {
        return m_templates.TryGet(beacon);
    }

    std::optional<Protos::Item::ItemType> TryGetItemCostForBeacon(Protos::Beacon::Beacon beacon) const override
    {
        const BeaconTemplate* kind = TryGetBeaconTemplate(beacon);
        // Empty both for an unknown kind and for a known kind that costs no item.
        return kind ? kind->ItemCost : std::nullopt;
    }

    void AddOrUpdateBeacon(const Protos::Settings::ClientBeaconTemplateProto& proto)
    {
        // The cost is a oneof, so ItemCost is read only when that case is the one set.
        const bool costsItem = proto.CostCase() == Protos::Settings::ClientBeaconTemplateProto::CostOneofCase::ItemCost;
        m_templates[proto.Beacon] = {
            .PatrolBeacon = proto.Beacon,
            .RevealDuration = Duration::FromMinutes(proto.RevealDurationMinutes),
            .LootIncubationTime = Duration::FromMinutes(proto.LootIncubationMinutes),
            .ItemCost = costsItem ? std::optional(proto.ItemCost()) : std::nullopt,
        };
        // Covers settings that came first: SetSettings found no template then and stored
        // ITEM_TYPE_UNSET, which is replaced here.
        if (costsItem && proto.Beacon == m_settings.MapPatrolModeBeacon)
            m_settings.MapPatrolModeBeaconItemType = proto.ItemCost();
    }

    void SetSettings(const Protos::Settings::ClientBeaconSettingsTemplateProto& proto)
    {
        m_settings = {
            proto.MapPatrolModeBeaconType,
            TryGetItemCostForBeacon(proto.MapPatrolModeBeaconType).value_or(Protos::Item::ItemType::ITEM_TYPE_UNSET),
            Duration::FromMinutes(proto.MapPatrolDisabledRevealGameRegionDurationMinutes),
        };
    }

private:
    OrderedMap<Protos::Beacon::Beacon, BeaconTemplate> m_templates;
    BeaconSettings m_settings;
};

} // namespace Tavro
