/*
 * Turns each call of a vivur fight into at most one request to the server and hands the outcome to
 * the caller's callback. A call first checks what its request cannot do without; when that is
 * missing it logs, calls the callback with a status other than success before returning, and sends
 * nothing. Otherwise the callback gets the server's reply, and a failing reply is logged and still
 * handed on. Starts and updates also bracket the exchange with a latency sample, whose key the
 * request and its reply handler share. Debug fights leave out the map object throughout.
 */
#include "ar/vivur/VXCombinerCombatService.h"

#include "ar/api/vivur/CombinerCombatContext.h"
#include "ar/api/vivur/IVivurCombatCharacterTemplates.h"
#include "ar/api/vivur/VivurCombatPlayerMovement.h"
#include "ar/vivur/CombinerAnalytics.h"
#include "ar/vivur/CombinerCombatResults.h"
#include "ar/vivur/LatencyCalculator.h"
#include "ar/vivur/VivurCombatPlayerAction.h"
#include "core/api/rpc/IRPCManager.h"
#include "core/rpc/VXTimeService.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "inventory/api/rewards/LootProtoExtensions.h"
#include "map/api/space/MapUtility.h"

namespace Tavro {

using namespace Protos::Vivur;
using Method = Protos::Method;
using Engine::EnumName;
using StartStatus = StartVivurCombatOutProto_Status;

namespace {

constexpr const char* DEBUG_VIVUR_TEMPLATE_ID = "VIVUR_DEFAULT_TEST";

// Gives nothing and sets status when the request cannot be built; on success status is left as it
// was. The template is checked before the combat ID, so a context that lacks both reports the
// template.
std::optional<StartVivurCombatProto> BuildStartRequest(const CombinerCombatContext& context,
                                                       const IVivurCombatCharacterTemplates* templates,
                                                       StartStatus& status)
{
    // A missing template service ends like an unknown character: in the template error.
    const VivurCombatCharacterData* data = templates ? templates->TryGetTemplate(context.PlayerCharacter) : nullptr;
    if (!data) {
        Engine::LogError("Failed to start vivur combat: No vivur combat template exists for {0}",
                         EnumName(context.PlayerCharacter));
        status = StartStatus::ERROR_INVALID_VIVUR_COMBAT_CHARACTER_TEMPLATE_ID;
        return std::nullopt;
    }
    StartVivurCombatProto request;
    // A debug fight names its two templates; other fights name the vivur and the region, with the
    // region's center only when its location is known.
    if (context.IsDebug) {
        request.SetDebugParams(
            {.VivurCombatCharacterTemplateId = data->TemplateID, .VivurTemplateId = DEBUG_VIVUR_TEMPLATE_ID});
    } else {
        request.MapObjectId = context.RegionID;
        if (context.RegionLocation)
            request.MapObjectCenter = VertexProtoExtensions::ToVertexProto(*context.RegionLocation);
        request.SetCombatParams({.VivurId = context.VivurID, .VivurCombatCharacterTemplateId = data->TemplateID});
    }
    if (context.CombatID.empty()) {
        Engine::LogError("Failed to start vivur combat: Invalid combat ID {}", context.CombatID);
        status = StartStatus::ERROR_INVALID_COMBAT_ID;
        return std::nullopt;
    }
    request.CombatId = context.CombatID;
    return request;
}

} // namespace

// A reply without rewards passes null on, so ToRewards has to accept it.
GetVivurCombatRewardsResult::GetVivurCombatRewardsResult(const GetVivurCombatRewardsOutProto& reply)
    : Status(reply.Status)
    , Rewards(LootProtoExtensions::ToRewards(reply.Rewards ? reply.Rewards->Loot.Get() : nullptr))
{
}

void VXCombinerCombatService::Describe(TypeBuilder<VXCombinerCombatService>& type)
{
    type.Inject(&VXCombinerCombatService::m_rpcManager)
        .Inject(&VXCombinerCombatService::m_characterTemplates)
        .Inject(&VXCombinerCombatService::m_latencyCalculator)
        .Inject(&VXCombinerCombatService::m_timeService);
}

// The ticks change between calls, so a key has to be kept for the matching StopSample, not made
// again.
std::string VXCombinerCombatService::SampleKey(std::string_view methodName)
{
    return fmt::format("{}{}", methodName, Time::UtcNow().Ticks());
}

// Only a reply that carries its combat tells the server's time: a success without one leaves the clock alone,
// where its zero would set it back to 1970.

void VXCombinerCombatService::StartCombat(const CombinerCombatContext& context,
                                          Callback<void(const StartVivurCombatResult&)> callback)
{
    StartStatus status = StartStatus::UNSET;
    auto request = BuildStartRequest(context, m_characterTemplates.Get(), status);
    // Reached before any sample starts, so a refused start leaves no sample open.
    // BuildStartRequest has logged the cause; this adds the status.
    if (!request) {
        Engine::LogError("Failed to start vivur combat: {0}", EnumName(status));
        callback(StartVivurCombatResult(status));
        return;
    }
    // Copied into the reply handler, which may run after this call has returned and must stop the
    // very sample started here.
    const std::string key = SampleKey(EnumName(Method::START_VIVUR_COMBAT));
    m_latencyCalculator->StartSample(key);
    m_rpcManager->Send<Method::START_VIVUR_COMBAT>(
        std::move(*request), {this, [this, key, callback](const StartVivurCombatOutProto& reply) {
                                  // A failure and a success without a combat both skip the clock,
                                  // but still stop the sample and reach the callback.
                                  if (reply.Status != StartStatus::SUCCESS)
                                      Engine::LogError("Failed to start vivur combat: {0}", EnumName(reply.Status));
                                  else if (reply.Combat)
                                      m_timeService->UpdateServerTime(reply.Combat->ServerMs);
                                  // Stopped before the callback, so the caller's work is not
                                  // counted in a start's latency.
                                  m_latencyCalculator->StopSample(key);
                                  callback(StartVivurCombatResult(reply));
                              }});
}

void VXCombinerCombatService::LeaveCombat(const CombinerCombatContext& context, const CombinerAnalytics& analytics,
                                          Callback<void(const LeaveVivurCombatResult&)> callback)
{
    LeaveVivurCombatProto request{.VivurId = context.VivurID, .ClientAnalytics = analytics.ToProto()};
    request.CombatId = context.CombatID;
    // A fight outside debug cannot be left without its region. The caller then gets UNSET, which
    // is not success, and the server hears nothing.
    if (!context.IsDebug) {
        if (context.RegionID.empty()) {
            Engine::LogError("Failed to leave vivur combat: No region Id provided");
            callback(LeaveVivurCombatResult(LeaveVivurCombatOutProto_Status::UNSET));
            return;
        }
        request.MapObjectId = context.RegionID;
    }
    m_rpcManager->Send<Method::LEAVE_VIVUR_COMBAT>(
        std::move(request), {this, [callback](const LeaveVivurCombatOutProto& reply) {
                                 if (reply.Status != LeaveVivurCombatOutProto_Status::SUCCESS)
                                     Engine::LogError("Failed to leave vivur combat: {0}", EnumName(reply.Status));
                                 callback(LeaveVivurCombatResult(reply));
                             }});
}

void VXCombinerCombatService::UpdateCombat(const CombinerCombatContext& context,
                                           std::optional<int32_t> lastCombatLogIndex,
                                           std::span<const VivurCombatPlayerAction> predictions,
                                           std::span<const VivurCombatPlayerMovement> movements,
                                           Callback<void(const UpdateVivurCombatResult&)> callback)
{
    // Checked before the predictions and movements are converted, so a refused update does no
    // needless work and starts no sample.
    if (context.CombatID.empty()) {
        Engine::LogError("Failed to update vivur combat: No combat ID provided");
        callback(UpdateVivurCombatResult(UpdateVivurCombatOutProto_Status::ERROR_INVALID_COMBAT_ID));
        return;
    }
    UpdateVivurCombatProto request{.VivurId = context.VivurID, .CombatId = context.CombatID};
    if (!context.IsDebug)
        request.MapObjectId = context.RegionID;
    // Tests for presence, not for a nonzero value: index 0 is sent, and without an index the field
    // keeps its default.
    if (lastCombatLogIndex)
        request.LastCombatLogIndex = *lastCombatLogIndex;
    request.Predictions.reserve(predictions.size());
    // An action that yields no prediction message is left out, so three predictions of which one
    // yields none send two, in the order given. The reserved size is only an upper bound.
    for (const auto& prediction : predictions)
        if (auto proto = prediction.ToPredictionProto())
            request.Predictions.push_back(std::move(*proto));
    request.PlayerMovement.reserve(movements.size());
    for (const auto& movement : movements)
        request.PlayerMovement.push_back(movement.ToMovementProto());

    // Taken after the request is filled, so the sample does not include the conversion.
    const std::string key = SampleKey(EnumName(Method::UPDATE_VIVUR_COMBAT));
    m_latencyCalculator->StartSample(key);
    m_rpcManager->Send<Method::UPDATE_VIVUR_COMBAT>(
        std::move(request), {this, [this, key, callback](const UpdateVivurCombatOutProto& reply) {
                                 if (reply.Status != UpdateVivurCombatOutProto_Status::SUCCESS)
                                     Engine::LogError("Failed to update vivur combat: {0}", EnumName(reply.Status));
                                 else if (reply.Combat)
                                     m_timeService->UpdateServerTime(reply.Combat->ServerMs);
                                 // The callback runs inside the sample here, so its time counts in
                                 // an update's latency, unlike a start's.
                                 callback(UpdateVivurCombatResult(reply));
                                 m_latencyCalculator->StopSample(key);
                             }});
}

void VXCombinerCombatService::GetRewards(const CombinerCombatContext& context, const CombinerAnalytics& analytics,
                                         Callback<void(const GetVivurCombatRewardsResult&)> callback)
{
    using Status = GetVivurCombatRewardsOutProto_Status;
    // Comes before the region check, so when both are missing the caller sees
    // ERROR_INVALID_COMBAT_ID.
    if (context.CombatID.empty()) {
        Engine::LogError("Failed to get vivur rewards: No combat ID provided");
        callback(GetVivurCombatRewardsResult(Status::ERROR_INVALID_COMBAT_ID));
        return;
    }
    GetVivurCombatRewardsProto request{
        .VivurId = context.VivurID, .CombatId = context.CombatID, .ClientAnalytics = analytics.ToProto()};
    if (!context.IsDebug) {
        if (context.RegionID.empty()) {
            Engine::LogError("Failed to get vivur rewards: No region ID provided");
            callback(GetVivurCombatRewardsResult(Status::ERROR_MAP_OBJECT_INVALID_ID));
            return;
        }
        request.MapObjectId = context.RegionID;
    }
    m_rpcManager->Send<Method::GET_VIVUR_COMBAT_REWARDS>(
        std::move(request), {this, [callback](const GetVivurCombatRewardsOutProto& reply) {
                                 if (reply.Status != Status::SUCCESS)
                                     Engine::LogError("Failed to get vivur rewards: {0}", EnumName(reply.Status));
                                 // The result's constructor converts the loot for a failing status
                                 // too, so the caller has to look at Status first.
                                 callback(GetVivurCombatRewardsResult(reply));
                             }});
}

} // namespace Tavro
