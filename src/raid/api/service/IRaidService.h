#pragma once

#include "engine/object/Callback.h"
#include "engine/object/Object.h"
#include "map/tiles/kit/LatLng.h"

#include <cstdint>
#include <string>

namespace Tavro {

struct GetRaidDetailsResult;
struct GetRaidRewardsResult;
struct LobbyID;
struct StartRaidResult;

/// The server's side of raids: start one, read its details, collect its rewards. Every failure is logged, and its
/// result still handed back; nothing is retried here.
class IRaidService : public virtual Object {
public:
    using LatLng = VeltrixLabs::Client::LatLng;

    virtual void GetRaidDetails(int64_t raidID, const std::string& regionID, LatLng regionCenter,
                                Callback<void(const GetRaidDetailsResult&)> resultCallback) = 0;
    virtual void StartRaid(const LobbyID& lobbyID, const std::string& regionID, LatLng regionCenter,
                           const std::string& playerCharacterTemplateID,
                           Callback<void(const StartRaidResult&)> resultCallback) = 0;
    virtual void GetRaidRewards(int64_t raidID, const std::string& regionID, LatLng regionCenter,
                                Callback<void(const GetRaidRewardsResult&)> resultCallback) = 0;
};

} // namespace Tavro
