/*
 * Turns relic spawn messages into rows keyed by relic, each with its collect cost and, for a
 * geode, its display details, and serves those rows to lookups.
 */
#pragma once

#include "inventory/api/relics/IClientRelicSpawnTemplates.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

/// The relic spawn table, as the template service fills it.
class ClientRelicSpawnTemplates final : public IClientRelicSpawnTemplates {
public:
    const OrderedMap<Protos::Relic::Relic, ClientRelicSpawnData>& RelicSpawns() const override { return m_relicSpawns; }
    const ClientRelicSpawnData* TryGetClientRelic(Protos::Relic::Relic relic) const override
    {
        return m_relicSpawns.TryGet(relic);
    }

    void AddOrUpdateTemplate(const Protos::Settings::ClientRelicSpawnTemplateProto& proto)
    {
        ClientRelicSpawnData row{proto.Relic, Cost(proto.CollectCost.OrDefault())};
        if (const auto geode = proto.Geode()) {
            using Case = Protos::Settings::GeodeDisplayTemplateProto::TypeOneofCase;
            // A geode sent without a display is read as a default one, so the fields below need no
            // null check.
            const auto& display = geode->Display.OrDefault();
            row.GeodeDisplayData = {
                .Tinkrel = display.Tinkrel(),
                .TinkrelType = display.TinkrelType(),
                .IsTinkrelCartridge = display.TypeCase() == Case::TinkrelCartridge,
                .HasOtherDisplay = display.TypeCase() == Case::None,
            };
        }
        // The finished row replaces the old one whole, so a relic sent again keeps no geode
        // details from its earlier message.
        m_relicSpawns[proto.Relic] = std::move(row);
    }

private:
    OrderedMap<Protos::Relic::Relic, ClientRelicSpawnData> m_relicSpawns;
};

} // namespace Tavro
