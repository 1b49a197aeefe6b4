#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Callback.h"
#include "engine/object/Object.h"
#include "protocol/common/CharacterFwd.h"
#include "raid/api/matchmaking/MatchmakingResultsFwd.h"

#include <string>

namespace Tavro {

struct RaidLobbyInviteInfo;

/// Friends' invitations into their raid lobbies, and the daily pass that a raid needs.
class IRaidLobbyInvites : public virtual Object {
public:
    /// The lobby of a friend's invitation.
    virtual void JoinRemoteLobby(Protos::Common::Character character, const RaidLobbyInviteInfo& invite,
                                 LobbyCallback<JoinLobbyResult> callback) = 0;
    /// Forgets the invitation.
    virtual void DeclineRaidLobbyInvite(const RaidLobbyInviteInfo& invite) = 0;
    /// The pending invitations, at most one for each inviting player.
    virtual const Engine::OrderedMap<std::string, RaidLobbyInviteInfo>& RaidLobbyInvites() const = 0;
    virtual void GetRaidPassAvailability(LobbyCallback<CheckDailyPassResult> callback) = 0;
};

} // namespace Tavro
