/*
 * Lets headers name the combat results and their callbacks without the full result definitions.
 * Four of the results are one template over different replies, so code that reads their fields
 * needs the defining header as well.
 */
#pragma once

#include "engine/object/Callback.h"
#include "protocol/Protos.h"
#include "protocol/combatv2/CombatV2RpcFwd.h"

namespace Tavro {

struct StartCombatResult;
template <class Reply>
struct CombatReplyResult;
struct SendCombatEmoteResult;

using GetCombatResult = CombatReplyResult<Protos::CombatV2::GetCombatV2OutProto>;
using PickMoveCombatResult = CombatReplyResult<Protos::CombatV2::PickCombatMoveV2OutProto>;
using ProcessUpkeepResult = CombatReplyResult<Protos::CombatV2::ProcessCombatUpkeepV2OutProto>;
using LeaveCombatResult = CombatReplyResult<Protos::CombatV2::LeaveCombatV2OutProto>;

/// Every combat callback may be empty; an empty one gets nothing.
template <class T>
using CombatCallback = Callback<void(const T&)>;

} // namespace Tavro
