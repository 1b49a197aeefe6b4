#pragma once

#include "engine/object/Callback.h"
#include "engine/object/Object.h"
#include "protocol/common/CharacterFwd.h"
#include "raid/api/matchmaking/MatchmakingResultsFwd.h"

#include <memory>

namespace Tavro {

class ILobby;
struct LeaveLobbyResult;

/// The raid lobby the player is in.
class IMatchmakingManager : public virtual Object {
public:
    /// None at start and after leaving.
    virtual std::shared_ptr<ILobby> CurrentLobby() const = 0;
    /// The local player owns the current lobby.
    virtual bool IsLobbyOwner() const = 0;
    /// Without a lobby, answers SUCCESS at once.
    virtual void LeaveLobby(Callback<void(const LeaveLobbyResult&)> callback) = 0;
    /// The robot the player brings to the current lobby; without one, answers ERROR_LOBBY_NOT_FOUND.
    virtual void SetLobbyCharacter(Protos::Common::Character character,
                                   LobbyCallback<SetLobbyCharacterResult> callback) = 0;
};

} // namespace Tavro
