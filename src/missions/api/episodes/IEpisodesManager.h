#pragma once

#include "engine/object/Callback.h"
#include "engine/object/Object.h"

#include <memory>
#include <optional>
#include <string>

namespace Tavro {

class BountyBoardDetails;
struct CollectExpiredBountyBoardRewardResult;
struct EpisodeData;

/// The episodes and the bounty board, for the rest of the client.
class IEpisodesManager : public virtual Object {
public:
    /// None until the first board has come.
    virtual const std::shared_ptr<BountyBoardDetails>& BountyBoard() const = 0;
    /// Asks the server anew each time. An empty id takes the first episode; none when nothing matches.
    virtual void TryGetEpisodeData(const std::string& episodeID,
                                   Callback<void(const std::optional<EpisodeData>&)> callback) = 0;
    virtual void
    CollectExpiredBountyBoardRewards(Callback<void(const CollectExpiredBountyBoardRewardResult&)> callback) = 0;
};

} // namespace Tavro
