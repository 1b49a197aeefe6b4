#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Object.h"
#include "inventory/api/costs/Cost.h"
#include "protocol/relic/RelicCommonFwd.h"
#include "protocol/tinkrel/TinkrelCommonFwd.h"

namespace Tavro {

/// What a geode shows on the map: its own model, or a companion's.
struct GeodeDisplayData {
    bool UseOriginalDisplay() const { return HasOtherDisplay || IsTinkrelCartridge; }

    Protos::Tinkrel::Tinkrel Tinkrel{};
    Protos::Tinkrel::TinkrelV3Type TinkrelType{};
    bool IsTinkrelCartridge = false;
    bool HasOtherDisplay = false;
};

/// How a kind of relic appears on the map, and what collecting it costs.
struct ClientRelicSpawnData {
    Protos::Relic::Relic Relic{};
    Cost CollectCost;
    std::optional<Tavro::GeodeDisplayData> GeodeDisplayData;
};

/// The relic spawn table.
class IClientRelicSpawnTemplates : public virtual Object {
public:
    virtual const OrderedMap<Protos::Relic::Relic, ClientRelicSpawnData>& RelicSpawns() const = 0;
    virtual const ClientRelicSpawnData* TryGetClientRelic(Protos::Relic::Relic relic) const = 0;
};

} // namespace Tavro
