#pragma once

#include "engine/object/Ref.h"
#include "protocol/Protos.h"
#include "protocol/raid/RaidRpcFwd.h"
#include "raid/api/service/IRaidService.h"

namespace Tavro {

class IRPCManager;
class SignalBus;

/// The one part of the client that talks to the server about raids. It keeps nothing between calls, and shows a toast
/// for the start failures that a player can do something about.
class VXRaidService final : public IRaidService {
public:
    static void Describe(TypeBuilder<VXRaidService>& type);

    void GetRaidDetails(int64_t raidID, const std::string& regionID, LatLng regionCenter,
                        Callback<void(const GetRaidDetailsResult&)> resultCallback) override;
    void StartRaid(const LobbyID& lobbyID, const std::string& regionID, LatLng regionCenter,
                   const std::string& playerCharacterTemplateID,
                   Callback<void(const StartRaidResult&)> resultCallback) override;
    void GetRaidRewards(int64_t raidID, const std::string& regionID, LatLng regionCenter,
                        Callback<void(const GetRaidRewardsResult&)> resultCallback) override;

private:
    void OnStartRaid(const Protos::Raid::StartRaidOutProto& reply, Callback<void(const StartRaidResult&)> callback);
    void ShowError(std::string message);

    Ref<IRPCManager> m_rpcManager;
    Ref<SignalBus> m_signalBus;
};

} // namespace Tavro
