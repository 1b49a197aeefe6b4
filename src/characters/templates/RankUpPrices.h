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

/// Appends the count of every entry that is paid in pure Quorite.
inline void AppendQuoriteCosts(const Protos::Settings::RankUpTemplateProto& rankUp, std::vector<int32_t>& costs)
{
    for (const auto& item : rankUp.Cost.OrDefault().CostItem) {
        if (item.Quorite() == Protos::Common::QuoriteType::QUORITE_PURE)
            costs.push_back(item.Count);
    }
}

} // namespace Tavro
