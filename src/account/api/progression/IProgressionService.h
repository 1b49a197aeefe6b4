#pragma once

#include "engine/object/Callback.h"
#include "protocol/Protos.h"
#include "protocol/player/PlayerProgressionFwd.h"

namespace Tavro {

struct LevelUpResult;
struct LevelUpTrackResult;

/// The server's level-up calls. A request whose reply never comes never calls back.
class IProgressionService : public virtual Object {
public:
    /// Raises the player's own tracks, or every track, as far as their XP reaches.
    virtual void LevelUp(bool onlyLevelPlayerTracks, Callback<void(const LevelUpResult&)> resultCallback) = 0;
    /// Raises one track; an unset track is refused at once, without a request.
    virtual void LevelUpTrack(Protos::Player::PlayerProgressionTrackType trackType,
                              Callback<void(const LevelUpTrackResult&)> resultCallback) = 0;
};

} // namespace Tavro
