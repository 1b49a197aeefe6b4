#pragma once

#include "protocol/Protos.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

/// Appends the count of every entry that is paid in upgrade points.
inline void AppendUpgradePointCosts(const Protos::Settings::RankUpTemplateProto& rankUp, std::vector<int32_t>& costs)
{
    for (const auto& item : rankUp.Cost.OrDefault().CostItem) {
        if (item.Currency() == Protos::InAppPurchase::CorvaneCurrencyProto::Types::Currency::UPGRADE_POINT)
            costs.push_back(item.Count);
    }
}

/// Appends the pure Quorite that a level's rank-up costs: one entry per level, 0 when it asks for none, so that the
/// list stays indexed by level.
inline void AppendQuoriteCosts(const Protos::Settings::RankUpTemplateProto& rankUp, std::vector<int32_t>& costs)
{
    int32_t total = 0;
    for (const auto& item : rankUp.Cost.OrDefault().CostItem) {
        if (item.Quorite() == Protos::Common::QuoriteType::QUORITE_PURE)
            total += item.Count;
    }
    costs.push_back(total);
}

} // namespace Tavro
