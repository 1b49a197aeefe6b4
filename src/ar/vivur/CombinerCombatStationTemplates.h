/*
 * Turns station template protos into plain station data, kept in one map by station kind, which
 * lookups then read back.
 */
#pragma once

#include "ar/api/vivur/ICombinerCombatStationTemplates.h"
#include "engine/base/OrderedMap.h"
#include "protocol/settings/ClientVivurGameMasterTemplates.h"

namespace Tavro {

/// The stations, as the template service fills them.
class CombinerCombatStationTemplates final : public ICombinerCombatStationTemplates {
public:
    const CombinerCombatStationData* TryGetTemplate(Protos::Vivur::VivurCombatStation kind) const override
    {
        return m_stationData.TryGet(kind);
    }

    // Entries are keyed by station, not by template id: a second template for the same station
    // replaces the first, whatever its id.
    void AddOrUpdateTemplate(const std::string& templateId,
                             const Protos::Settings::VivurCombatStationTemplateProto& proto)
    {
        // A proto without an action still gets an entry, built from the default action. Without an
        // attack part its damage stays empty, which is distinct from a damage of 0.
        const auto& action = proto.Action.OrDefault();
        m_stationData[proto.Station] = {
            .TemplateID = templateId,
            .Station = proto.Station,
            .ActionDuration = Duration::FromMilliseconds(action.ActionDurationMs),
            .ActionCooldown = Duration::FromMilliseconds(action.ActionCooldownMs),
            .DamageAmount = action.AttackAction() ? std::optional(action.AttackAction()->DamageAmount) : std::nullopt,
        };
    }

private:
    OrderedMap<Protos::Vivur::VivurCombatStation, CombinerCombatStationData> m_stationData;
};

} // namespace Tavro
