#pragma once

#include "missions/api/MissionDetails.h"
#include "protocol/episode/EpisodeFwd.h"

#include <string>
#include <vector>

namespace Tavro {

/// A timed chapter of the story: its texts, its comic and the missions to play during it.
struct EpisodeData {
    explicit EpisodeData(const Corvane::SharedProtos::Episode::EpisodeProto& proto);

    std::string EpisodeTitle;       ///< A text id; it also names the episode.
    std::string EpisodeDescription; ///< A text id.
    std::string ComicAssetUrl;      ///< Where the comic's picture is downloaded from.
    int64_t StartTimeMs = 0;
    int64_t EndTimeMs = 0;
    std::vector<MissionDetails> MissionsDetails;
};

} // namespace Tavro
