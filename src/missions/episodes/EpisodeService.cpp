/*
 * Wraps the episode and mission board calls to the server and turns their raw replies into the
 * program's own data types before passing them to a callback. Results arrive only through these
 * callbacks, and each one may be empty, in which case the reply is dropped. GetEpisodes checks the
 * status itself, while the board calls leave that to the receiver of the result.
 */
#include "missions/episodes/EpisodeService.h"

#include "core/api/rpc/IRPCManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/api/episodes/EpisodeData.h"
#include "missions/bounty/BountyBoardDetails.h"
#include "protocol/episode/EpisodeRpc.h"

namespace Tavro {

namespace {

using namespace Corvane::SharedProtos::Episode;
using Protos::Method;

} // namespace

EpisodeData::EpisodeData(const EpisodeProto& proto)
    : EpisodeTitle(proto.IdEpisodeTitle)
    , EpisodeDescription(proto.IdEpisodeDescription)
    , ComicAssetUrl(proto.ComicAssetUrl)
    , StartTimeMs(proto.StartTimeMs)
    , EndTimeMs(proto.EndTimeMs)
{
    MissionsDetails.reserve(proto.Missions.size());
    for (const auto& details : proto.Missions)
        MissionsDetails.emplace_back(details);
}

void EpisodeService::Describe(TypeBuilder<EpisodeService>& type)
{
    type.Inject(&EpisodeService::m_rpcManager);
}

void EpisodeService::GetEpisodes(Callback<void(const std::vector<EpisodeData>&)> callback)
{
    // The reply comes after this method has returned, so the callback is captured by value.
    m_rpcManager->Send<Method::GET_EPISODES>({}, Unowned([callback](const GetEpisodesOutProto& reply) {
                                                 // Declared outside the status check so that the
                                                 // callback runs on failure too. It then gets an
                                                 // empty list, which looks the same as a success
                                                 // without episodes; only the log tells them apart.
                                                 std::vector<EpisodeData> episodes;
                                                 if (reply.Status == GetEpisodesOutProto::Types::Status::SUCCESS) {
                                                     episodes.reserve(reply.Episodes.size());
                                                     for (const auto& episode : reply.Episodes)
                                                         episodes.emplace_back(episode);
                                                 } else {
                                                     LogError("GET_EPISODES call failed with status {0}", reply.Status);
                                                 }
                                                 if (callback)
                                                     callback(episodes);
                                             }));
}

// Builds the request without sending it, so a caller can send it when it chooses. GetMissionBoard
// sends the same request at once, which keeps the handling of the reply in one place.
std::shared_ptr<Veltrix::Quarnix::IActionRequest>
EpisodeService::MakeGetBountyBoardRequest(Callback<void(const GetBountyBoardResult&)> callback)
{
    return m_rpcManager->CreateActionRequest<Method::GET_MISSION_BOARD>(
        {}, Unowned([callback](const GetMissionBoardOutProto& reply) {
            // The result is built whatever the reply's status, so the receiver must ask DidSucceed
            // before using the board.
            if (callback)
                callback(GetBountyBoardResult(reply));
        }));
}

void EpisodeService::GetMissionBoard(Callback<void(const GetBountyBoardResult&)> callback)
{
    m_rpcManager->Send(MakeGetBountyBoardRequest(std::move(callback)));
}

void EpisodeService::CollectExpiredBountyBoardRewards(
    Callback<void(const CollectExpiredBountyBoardRewardResult&)> callback)
{
    m_rpcManager->Send<Method::COLLECT_EXPIRED_MISSION_BOARD_REWARDS>(
        {}, Unowned([callback](const CollectExpiredMissionBoardRewardsOutProto& reply) {
            if (callback)
                callback(CollectExpiredBountyBoardRewardResult(reply));
        }));
}

} // namespace Tavro
