#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "core/rpc/repositories/RPCRepository.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/regions/beacons/BeaconsManager.h"
#include "protocol/core/Rpc.h"

namespace Tavro {

// Only content names this, so it needs no header.

/// Polls for the loot that the player's beacons have gathered; the beacons come back with the inventory, so the
/// reply is only checked for a failure.
class UpdateBeaconRewardsRPCRepository final : public RPCRepository {
public:
    static void Describe(TypeBuilder<UpdateBeaconRewardsRPCRepository>& type)
    {
        type.Inject(&UpdateBeaconRewardsRPCRepository::m_beaconsManager)
            .Inject(&UpdateBeaconRewardsRPCRepository::m_featureGateSettings);
    }

    RPCAction MethodOrAction() const override { return Protos::Method::UPDATE_BEACON_REWARDS; }
    ActionRequestPtr MakeRequest(const RPCContext&) override
    {
        return m_beaconsManager->CreateUpdateBeaconRewardsRequest();
    }

protected:
    bool CanPoll() const override
    {
        return RPCRepository::CanPoll() && m_featureGateSettings->IsFeatureAvailable(FeatureGate::Beacons);
    }

private:
    Ref<BeaconsManager> m_beaconsManager;
    Ref<IGlobalGameFeatureGateSettings> m_featureGateSettings;
};

} // namespace Tavro
