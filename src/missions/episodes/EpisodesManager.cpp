/*
 * Looks up single episodes and holds the latest bounty board. Episode lookups go to the service
 * each time and nothing is cached, while the board arrives through a request that others send and
 * is stored here. SetBountyBoard compares the new board with the old one and fires signals only
 * when something changed.
 */
#include "missions/episodes/EpisodesManager.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/api/MissionSignals.h"
#include "missions/api/episodes/EpisodeData.h"
#include "missions/api/episodes/IEpisodeService.h"
#include "missions/bounty/BountyBoardDetails.h"
#include "signals/SignalBus.h"

namespace Tavro {

void EpisodesManager::Describe(TypeBuilder<EpisodesManager>& type)
{
    type.Inject(&EpisodesManager::m_episodeService).Inject(&EpisodesManager::m_signalBus);
}

void EpisodesManager::TryGetEpisodeData(const std::string& episodeID,
                                        Callback<void(const std::optional<EpisodeData>&)> callback)
{
    m_episodeService->GetEpisodes({this, [episodeID, callback](const std::vector<EpisodeData>& episodes) {
                                       std::optional<EpisodeData> chosen;
                                       for (const EpisodeData& episode : episodes) {
                                           // An empty ID accepts the first episode in the list;
                                           // otherwise the title must match exactly. The callback
                                           // gets no value if nothing matches or the fetch failed,
                                           // since a failure arrives as an empty list.
                                           if (episodeID.empty() || episode.EpisodeTitle == episodeID) {
                                               chosen = episode;
                                               break;
                                           }
                                       }
                                       if (callback)
                                           callback(chosen);
                                   }});
}

void EpisodesManager::CollectExpiredBountyBoardRewards(
    Callback<void(const CollectExpiredBountyBoardRewardResult&)> callback)
{
    m_episodeService->CollectExpiredBountyBoardRewards(std::move(callback));
}

std::shared_ptr<Veltrix::Quarnix::IActionRequest> EpisodesManager::MakeGetBountyBoardRequest()
{
    return m_episodeService->MakeGetBountyBoardRequest({this, &EpisodesManager::HandleBountyBoardResult});
}

void EpisodesManager::HandleBountyBoardResult(const GetBountyBoardResult& result)
{
    // A failed reply is only logged, so the last good board stays in place.
    if (result.DidSucceed())
        SetBountyBoard(result.BountyBoard);
    else
        LogError("Failed to get bounty board: {0}", result.Status);
}

void EpisodesManager::SetBountyBoard(std::shared_ptr<BountyBoardDetails> bountyBoard)
{
    // Equal content ends it here, so repeated replies with the same board raise no signals.
    if (BountyBoardDetails::AreEqual(m_bountyBoard.get(), bountyBoard.get()))
        return;
    // The new board is stored before any signal goes out, so a listener that reads BountyBoard()
    // already sees it. The old one is kept alive for the comparison below.
    const std::shared_ptr<BountyBoardDetails> old = std::exchange(m_bountyBoard, std::move(bountyBoard));
    m_signalBus->Fire(BountyBoardDidUpdateSignal{.BountyBoard = m_bountyBoard});
    if (!m_bountyBoard)
        return;

    using State = Mission::MissionState;
    const auto& tiers = m_bountyBoard->Tiers;
    // Tiers are compared by index, which makes sense only if both boards have the same title and
    // number of tiers. Otherwise the new board's first tier in Success counts as just completed,
    // even on the first load.
    const bool comparable = old && old->Title == m_bountyBoard->Title && old->Tiers.size() == tiers.size();
    for (size_t index = 0; index < tiers.size(); ++index) {
        if (tiers[index].State() != State::Success)
            continue;
        // Announces at most one tier per update. From {Success, Active} to {Success, Success},
        // index 0 is passed over because it was complete before, and index 1 is announced.
        if (!comparable || old->Tiers[index].State() != State::Success) {
            m_signalBus->Fire(BountyBoardTierDidCompleteSignal{.Tier = tiers[index]});
            return;
        }
    }
}

} // namespace Tavro
