/*
 * Defines the server calls for collecting and opening a geode, with the results they hand to their
 * callbacks. A collect yields the item that an open then needs, so the two are called in that
 * order. Callers depend on the interface, and the class at the end implements it over RPC.
 */
#pragma once

#include "engine/object/Callback.h"
#include "inventory/costs/Cost.h"
#include "inventory/rewards/Reward.h"
#include "map/regions/geodes/MapGeodeData.h"
#include "protocol/relic/RelicRpc.h"

#include <optional>

namespace Tavro {

class IRPCManager;

/// What the server says of taking a geode from the map.
struct CollectGeodeResult {
    using StatusType = Protos::Relic::CollectRelicOutProto::Types::Status;

    // Success alone does not promise an item; check RelicItemProto before using it.
    bool DidSucceed() const { return Status == StatusType::SUCCESS; }

    StatusType Status{};
    std::optional<Protos::Relic::RelicItemProto> RelicItemProto;
    // Written with its namespace because the member has the same name as its type.
    std::optional<Tavro::Cost> Cost;
};

/// What the server says of opening a collected geode.
struct OpenGeodeResult {
    using StatusType = Protos::Relic::UseRelicOutProto::Types::Status;

    bool DidSucceed() const { return Status == StatusType::SUCCESS; }

    StatusType Status{};
    std::optional<std::vector<Reward>> Rewards;
    std::optional<Protos::Relic::RelicItemProto> RelicItemProto;
    // The geode that was asked for, carried along so that the callback can tell which one the
    // result belongs to.
    MapGeodeData GeodeData;
    // Includes the try that gave this result, so it is at least 1 after a first reply.
    int OpenAttemptCount = 0;
};

/// The server's calls about map regions.
class IMapRegionService : public virtual Object {
public:
    virtual void CollectGeode(const MapGeodeData& geode, Callback<void(const CollectGeodeResult&)> callback) = 0;
    /// `attempt` counts the tries before this one.
    virtual void OpenGeode(const MapGeodeData& geode, const Protos::Relic::RelicItemProto& relicItem,
                           Callback<void(const OpenGeodeResult&)> callback, int attempt) = 0;
};

class VXMapRegionService final : public IMapRegionService {
public:
    static void Describe(TypeBuilder<VXMapRegionService>& type);

    void CollectGeode(const MapGeodeData& geode, Callback<void(const CollectGeodeResult&)> callback) override;
    void OpenGeode(const MapGeodeData& geode, const Protos::Relic::RelicItemProto& relicItem,
                   Callback<void(const OpenGeodeResult&)> callback, int attempt) override;

private:
    Ref<IRPCManager> m_rpcManager;
};

} // namespace Tavro
