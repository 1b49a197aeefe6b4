/*
 * Sends the raid requests for details, start and rewards, and turns each reply into a result
 * object for the caller's callback. A reply with a failure code is logged and still delivered, so
 * callers must check the result rather than expect silence. Starting a raid also goes through
 * OnStartRaid, which can fire an error toast on the signal bus. No request leaves state behind in
 * the service.
 */
#include "raid/service/VXRaidService.h"

#include "core/api/rpc/IRPCManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/api/space/MapUtility.h"
#include "raid/service/RaidServiceResults.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"

namespace Tavro {
namespace {

namespace Raid = Protos::Raid;
using Method = Protos::Method;
using StartStatus = Raid::StartRaidOutProto_Result;
using Engine::EnumName;

} // namespace

void VXRaidService::Describe(TypeBuilder<VXRaidService>& type)
{
    type.Inject(&VXRaidService::m_rpcManager).Inject(&VXRaidService::m_signalBus);
}

void VXRaidService::GetRaidDetails(int64_t raidID, const std::string& regionID, LatLng regionCenter,
                                   Callback<void(const GetRaidDetailsResult&)> resultCallback)
{
    // The reply handler captures only the caller's callback and uses nothing of the service, so it
    // is not tied to this object.
    m_rpcManager->Send<Method::GET_RAID_DETAILS>({.MapObjectId = regionID,
                                                  .MapObjectCenter = VertexProtoExtensions::ToVertexProto(regionCenter),
                                                  .RaidId = raidID},
                                                 Unowned([resultCallback](const Raid::GetRaidDetailsOutProto& reply) {
                                                     if (reply.Result != Raid::GetRaidDetailsOutProto_Result::SUCCESS)
                                                         LogError("GetRaidDetails failed: {0}", EnumName(reply.Result));
                                                     // The pointer is to a real reply, so the result's
                                                     // branch for a missing reply is not taken here. The
                                                     // result is a temporary: a callback that needs it
                                                     // later must copy it.
                                                     resultCallback(GetRaidDetailsResult(&reply));
                                                 }));
}

void VXRaidService::StartRaid(const LobbyID& lobbyID, const std::string& regionID, LatLng regionCenter,
                              const std::string& playerCharacterTemplateID,
                              Callback<void(const StartRaidResult&)> resultCallback)
{
    // This handler is bound to the service, unlike the other two, because OnStartRaid needs the
    // signal bus for its toasts.
    m_rpcManager->Send<Method::START_RAID>(
        {.MapObjectId = regionID,
         .MapObjectCenter = VertexProtoExtensions::ToVertexProto(regionCenter),
         .CombatCharacterTemplateId = playerCharacterTemplateID,
         .LobbyId = lobbyID.Values},
        {this, [this, resultCallback](const Raid::StartRaidOutProto& reply) { OnStartRaid(reply, resultCallback); }});
}

void VXRaidService::OnStartRaid(const Raid::StartRaidOutProto& reply, Callback<void(const StartRaidResult&)> callback)
{
    // Three failures, a closing raid, a missing pass and an unrevealed region, give both a toast
    // and a log line. Any other failure falls to the default and is only logged, so a new status
    // stays unseen by the player until it gets its own case.
    switch (reply.Result) {
    case StartStatus::SUCCESS:
        break;
    case StartStatus::ERROR_RAID_CLOSING:
        ShowError("Raid is closing!");
        LogError("ERROR_RAID_CLOSING");
        break;
    case StartStatus::ERROR_PASS_REQUIRED:
        LogError("ERROR_PASS_REQUIRED");
        ShowError("Buy a Raid Pass!");
        break;
    case StartStatus::ERROR_REGION_NOT_REVEALED:
        ShowError("Reveal this Region first!");
        LogError("ERROR_REGION_NOT_REVEALED");
        break;
    default:
        LogError("StartRaid Failed: {0}", EnumName(reply.Result));
        break;
    }
    // Runs after the switch for success and failure alike, so the caller gets one answer for each
    // reply. Returning early from a case would leave the caller waiting.
    callback(StartRaidResult(reply));
}

void VXRaidService::ShowError(std::string message)
{
    // The message is taken by value so that it can be moved into the signal without another copy.
    m_signalBus->Fire(ShowUIToastSignal{.Message = std::move(message), .Type = UIToastType::Error});
}

void VXRaidService::GetRaidRewards(int64_t raidID, const std::string& regionID, LatLng regionCenter,
                                   Callback<void(const GetRaidRewardsResult&)> resultCallback)
{
    RPCContext context;
    // The context must be bound before Send, which takes it as the last argument. The region ID
    // therefore travels twice, in the request and in the context.
    context.Bind(regionID, RPCContext::REGION_ID);
    m_rpcManager->Send<Method::GET_RAID_REWARDS>({.MapObjectId = regionID,
                                                  .MapObjectCenter = VertexProtoExtensions::ToVertexProto(regionCenter),
                                                  .RaidId = raidID},
                                                 Unowned([resultCallback](const Raid::GetRaidRewardsOutProto& reply) {
                                                     if (reply.Result != Raid::GetRaidRewardsOutProto_Result::SUCCESS)
                                                         LogError("GetRaidRewards Failed: {0}", EnumName(reply.Result));
                                                     // Built from a reply, the result holds a rewards
                                                     // object even on failure, so its presence does not
                                                     // prove success; DidSucceed does.
                                                     resultCallback(GetRaidRewardsResult(reply));
                                                 }),
                                                 nullptr, context);
}

} // namespace Tavro
