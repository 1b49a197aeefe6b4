/*
 * Turns combat operations into typed requests on the RPC manager and passes each reply to the
 * caller's callback, either as it came or wrapped in a result record. No state of a fight is kept
 * here: the combat id and the three log cursors come in with the call, and MoveRequest packs them
 * for the requests that follow a running fight. Rewards take a longer path. They go out in one
 * batch with a region details request, and their reply is fired as a signal before the callback
 * runs.
 */
#include "combat/service/VXCombatService.h"

#include "combat/api/CombatSignals.h"
#include "combat/api/service/CombatServiceResults.h"
#include "combat/api/session/ICombatContext.h"
#include "core/api/rpc/IRPCManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "map/api/regions/details/IMapRegionDetailsManager.h"
#include "protocol/map/MapObjectRpc.h"
#include "protocol/tutorial/TutorialRpc.h"
#include "signals/SignalBus.h"

namespace Tavro {
namespace {

namespace CombatV2 = Protos::CombatV2;
using Method = Protos::Method;
using Engine::EnumName;

/// Hands the reply on as its result record.
template <class Result, class Reply>
IRPCManager::ReplyCallback<Reply> Wrap(CombatCallback<Result> callback)
{
    // The callback is captured by value, so it outlives the call that sent the request. Result has
    // to be constructible from a const Reply&.
    return Unowned([callback](const Reply& reply) { callback(Result(reply)); });
}

/// The three cursors and the side of a move or an upkeep.
template <class Request>
Request MoveRequest(const std::string& combatId, int64_t lastLogEntryId, int64_t lastSharedLogEntryId,
                    int64_t lastEmoteLogEntryId)
{
    // Any request type used with this template needs these four fields under these names, declared
    // in this order, as designated initializers demand.
    return {
        .CombatId = combatId,
        .LastCombatLogEntryId = lastLogEntryId,
        .LastSharedCombatLogEntryId = lastSharedLogEntryId,
        .LastSharedEmoteLogEntryId = lastEmoteLogEntryId,
    };
}

} // namespace

void VXCombatService::Describe(TypeBuilder<VXCombatService>& type)
{
    // LeaveCombat alone checks for a missing RPC manager. The other methods use it directly, so
    // they may be called only while it is there.
    type.Inject(&VXCombatService::m_signalBus).Inject(&VXCombatService::m_rpcManager);
}

void VXCombatService::StartTutorialCombat(
    CombatCallback<Protos::Tutorial::TutorialJoinNpcCombatV2OutProto> resultCallback,
    Protos::Tutorial::Tutorial tutorial)
{
    m_rpcManager->Send<Method::TUTORIAL_JOIN_NPC_COMBAT_V2>({.Tutorial = tutorial}, std::move(resultCallback));
}

void VXCombatService::StartCombat(const ICombatContext& context, CombatCallback<StartCombatResult> resultCallback)
{
    // Reply appears only in the return type of Wrap and cannot be deduced from the callback, so
    // both types are spelled out.
    m_rpcManager->Send<Method::JOIN_NPC_COMBAT_V2>(
        context.GetJoinCombatProto(), Wrap<StartCombatResult, CombatV2::JoinNpcCombatV2OutProto>(resultCallback));
}

void VXCombatService::GetCombat(const std::string& combatId, int64_t lastLogEntryId, int64_t lastSharedLogEntryId,
                                int64_t lastEmoteLogEntryId,
                                CombatCallback<CombatV2::GetCombatV2OutProto> resultCallback)
{
    m_rpcManager->Send<Method::GET_COMBAT_V2>(
        MoveRequest<CombatV2::GetCombatV2Proto>(combatId, lastLogEntryId, lastSharedLogEntryId, lastEmoteLogEntryId),
        std::move(resultCallback));
}

void VXCombatService::PickMove(const std::string& combatId, bool isNpc, std::optional<CombatV2::CombatActionV2> action,
                               int64_t lastLogEntryId, int64_t lastSharedLogEntryId, int64_t lastEmoteLogEntryId,
                               CombatCallback<CombatV2::PickCombatMoveV2OutProto> resultCallback)
{
    auto request = MoveRequest<CombatV2::PickCombatMoveV2Proto>(combatId, lastLogEntryId, lastSharedLogEntryId,
                                                                lastEmoteLogEntryId);
    // Exactly one of the two setters runs, so an NPC move carries no player action, even if the
    // caller passed one. A player move without an action still goes out, as COMBAT_ACTION_UNSET.
    if (isNpc)
        request.SetNpcMove(true);
    else
        request.SetPlayerCombatAction(action.value_or(CombatV2::CombatActionV2::COMBAT_ACTION_UNSET));
    m_rpcManager->Send<Method::PICK_COMBAT_MOVE_V2>(std::move(request), std::move(resultCallback));
}

void VXCombatService::ProcessUpkeep(const std::string& combatId, bool isNpc, const CombatV2::CombatCardV2Proto*,
                                    int64_t lastLogEntryId, int64_t lastSharedLogEntryId, int64_t lastEmoteLogEntryId,
                                    CombatCallback<CombatV2::ProcessCombatUpkeepV2OutProto> resultCallback)
{
    auto request = MoveRequest<CombatV2::ProcessCombatUpkeepV2Proto>(combatId, lastLogEntryId, lastSharedLogEntryId,
                                                                     lastEmoteLogEntryId);
    // The same split as in PickMove, but the player's action is fixed here instead of being chosen
    // by the caller.
    if (isNpc)
        request.SetNpcMove(true);
    else
        request.SetPlayerCombatAction(CombatV2::CombatActionV2::COMBAT_ACTION_PROCESS_UPKEEP);
    m_rpcManager->Send<Method::PROCESS_COMBAT_UPKEEP_V2>(std::move(request), std::move(resultCallback));
}

void VXCombatService::LeaveCombat(const std::string& combatId, CombatCallback<LeaveCombatResult> resultCallback)
{
    // With an empty id nothing is sent and resultCallback is not called, so a caller must not wait
    // for it. The same holds for the return below.
    if (combatId.empty()) {
        LogError("Cannot leave combat with empty combat ID");
        return;
    }
    // At shutdown the connection goes first, and a fight still open is left to the server.
    if (!m_rpcManager)
        return;
    m_rpcManager->Send<Method::LEAVE_COMBAT_V2>(
        {.CombatId = combatId}, Wrap<LeaveCombatResult, CombatV2::LeaveCombatV2OutProto>(resultCallback));
}

// Builds the rewards request first and the region details request second, then sends both as one
// batch. Only the rewards reply reaches resultCallback.
void VXCombatService::TryGetRewards(const CombatV2::GetCombatRewardsV2Proto* combatRewardsV2Proto,
                                    CombatCallback<CombatV2::GetCombatRewardsV2OutProto> resultCallback)
{
    // A null proto ends here with a log line: no request, no signal and no callback.
    if (!combatRewardsV2Proto) {
        LogError("Cannot get combat rewards with an empty combat rewards proto");
        return;
    }
    const CombatV2::GetCombatRewardsV2Proto& request = *combatRewardsV2Proto;
    // The tutorial is read now and captured by value, so the reply handler does not need the
    // caller's proto any more. The origin case is checked before TutorialParams is dereferenced; a
    // request with patrol parameters, for example, yields TUTORIAL_UNSET.
    const Protos::Tutorial::Tutorial tutorial =
        request.OriginCase() == CombatV2::GetCombatRewardsV2Proto::OriginOneofCase::TutorialParams
            ? request.TutorialParams()->Tutorial
            : Protos::Tutorial::Tutorial::TUTORIAL_UNSET;
    std::vector<ActionRequestPtr> batch;
    // This handler is passed together with the service because it uses m_signalBus. The lambdas
    // given to Unowned in this class touch no member.
    batch.push_back(m_rpcManager->CreateActionRequest<Method::GET_COMBAT_REWARDS_V2>(
        request, {this, [this, tutorial, resultCallback](const CombatV2::GetCombatRewardsV2OutProto& reply) {
                      // Any result but SUCCESS counts as rewards not received. The callback
                      // follows the signal in both cases, so it has to look at Result itself.
                      if (reply.Result == CombatV2::GetCombatRewardsV2OutProto_Result::SUCCESS)
                          m_signalBus->Fire(CombatDidReceiveRewardsSignal::From(reply, tutorial));
                      else
                          m_signalBus->Fire(CombatDidNotReceiveRewardsSignal::From(reply));
                      resultCallback(reply);
                  }}));
    // The rewards never travel alone, whatever scene is loaded. The region details manager is the map scene's, and
    // this service the root's, which cannot be given what a scene binds: it is found as the rewards go, and when it
    // is there its request refreshes the details it keeps. A raid's fights replace the map's scene, so there the
    // batch builds the details request itself; the map reads its regions anew when it comes back. An absent centre
    // asks for the region at latitude 0, longitude 0.
    const Protos::Map::VertexProto& center = request.MapObjectCenter.OrDefault();
    ActionRequestPtr regionRequest;
    if (const Ref<IMapRegionDetailsManager> details = Scenes::FindComponent<IMapRegionDetailsManager>())
        regionRequest = details->MakeGetRegionDetailsRequest(request.MapObjectId, center);
    // This covers two cases: no details manager was found, or the one found returned no request.
    if (!regionRequest) {
        // Nobody keeps region details without the map, so the reply, whatever it says, is left unread.
        regionRequest = m_rpcManager->CreateActionRequest<Method::GET_MAP_OBJECT_DETAILS>(
            {.MapObjectId = request.MapObjectId, .MapObjectCenter = center},
            Unowned([](const Protos::Map::GetMapObjectDetailsOutProto&) {}));
    }
    // Both paths arrive here with a details request, so the batch has two entries, the rewards
    // before the details.
    batch.push_back(std::move(regionRequest));
    m_rpcManager->Send(std::move(batch));
}

void VXCombatService::SendEmote(const std::string& combatId, Protos::Emote::EmoteType emote, int64_t lastLogEntryId,
                                const std::string& receiverCodename, int64_t lastSharedLogEntryId,
                                int64_t lastEmoteLogEntryId,
                                CombatCallback<Protos::Emote::SendRaidEmoteOutProto> resultCallback)
{
    Protos::Emote::SendRaidEmoteProto request{
        .CombatId = combatId,
        .Emote = emote,
        .LastCombatLogEntryId = lastLogEntryId,
        .LastSharedCombatLogEntryId = lastSharedLogEntryId,
        .LastSharedEmoteLogEntryId = lastEmoteLogEntryId,
    };
    // Without a receiver the field is left untouched instead of being set to an empty codename.
    if (!receiverCodename.empty())
        request.ReceiverCodename = receiverCodename;
    m_rpcManager->Send<Method::SEND_RAID_EMOTE>(
        std::move(request), Unowned([resultCallback](const Protos::Emote::SendRaidEmoteOutProto& reply) {
            // A failed emote is logged but not swallowed: the callback gets the reply whatever its
            // status.
            if (reply.Status != Protos::Emote::SendRaidEmoteOutProto_Status::SUCCESS)
                LogError("Failed sending raid emote: {0}", EnumName(reply.Status));
            resultCallback(reply);
        }));
}

} // namespace Tavro
