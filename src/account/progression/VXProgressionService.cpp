/*
 * Turns level-up calls into RPCs and converts each reply into a result object for the caller's
 * callback. The service keeps no request state: what a reply needs travels in its lambda's
 * captures. Callbacks are optional in both methods.
 */
#include "account/progression/VXProgressionService.h"

#include "account/api/progression/LevelUpTrackResult.h"
#include "account/progression/LevelUpResult.h"
#include "core/api/rpc/IRPCManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

using Track = Protos::Player::PlayerProgressionTrackType;

void VXProgressionService::Describe(TypeBuilder<VXProgressionService>& type)
{
    type.Inject(&VXProgressionService::m_rpcManager);
}

void VXProgressionService::LevelUp(bool onlyLevelPlayerTracks, Callback<void(const LevelUpResult&)> resultCallback)
{
    // The callback is captured by value, because the parameter itself is gone once this method
    // returns.
    m_rpcManager->Send<Protos::Method::LEVEL_UP>(
        Protos::Player::LevelUpProto{.OnlyPlayerTracks = onlyLevelPlayerTracks},
        {this, [resultCallback](const Protos::Player::LevelUpOutProto& reply) {
             if (resultCallback)
                 resultCallback(LevelUpResult(reply));
         }});
}

void VXProgressionService::LevelUpTrack(Track trackType, Callback<void(const LevelUpTrackResult&)> resultCallback)
{
    // An unset track is never sent. The caller gets the error result before this method returns,
    // so callbacks must cope with being run inside the call.
    if (trackType == Track::PLAYER_PROGRESSION_TRACK_UNSET) {
        if (resultCallback)
            resultCallback(LevelUpTrackResult(LevelUpTrackResult::Status::ERROR_INVALID_TRACK));
        return;
    }
    m_rpcManager->Send<Protos::Method::LEVEL_UP_TRACK>(
        Protos::Player::LevelUpTrackProto{.Track = trackType},
        {this, [trackType, resultCallback](const Protos::Player::LevelUpTrackOutProto& reply) {
             const LevelUpTrackResult result(reply);
             // A failure is logged with the raw reply status even if nobody passed a callback; the
             // caller still receives the failed result.
             if (!result.DidSucceed())
                 LogError("Failed levelling up track {}: {}", trackType, reply.Status);
             if (resultCallback)
                 resultCallback(result);
         }});
}

} // namespace Tavro
