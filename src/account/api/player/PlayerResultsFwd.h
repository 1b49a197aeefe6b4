#pragma once

#include "protocol/Protos.h"
#include "protocol/player/AvatarRpcFwd.h"
#include "protocol/player/PlayerMapPatrolRpcFwd.h"
#include "protocol/sample/PlayerRpcFwd.h"

// What the player service makes of the server's replies, declared for the services' interfaces;
// "account/player/PlayerResults.h" defines them.

namespace Tavro {

template <class Reply>
struct StatusResult;
template <class Reply>
struct MapPatrolResult;
struct GetAvatarPortraitsResult;
struct GetOrCreatePlayerResult;
struct LoginPlayerResult;

using SetCodenameResult = StatusResult<Protos::Sample::SetCodenameOutProto>;
using SetLanguageResult = StatusResult<Protos::Sample::SetLanguageOutProto>;
using SetAvatarPortraitResult = StatusResult<Protos::Player::SetAvatarPortraitOutProto>;
using SetMapPatrolEnabledResult = MapPatrolResult<Protos::Player::SetPlayerMapPatrolEnabledOutProto>;
using ViewMapPatrolSummaryResult = MapPatrolResult<Protos::Player::ViewPlayerMapPatrolSummaryOutProto>;

} // namespace Tavro
