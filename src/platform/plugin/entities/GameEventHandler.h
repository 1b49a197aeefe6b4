#pragma once

#include "engine/object/Ref.h"
#include "platform/plugin/Quarnix.h"

namespace Veltrix::Quarnix {

class GameEntityManager;

/// Pumps the native plugin's game events into the entity manager.
namespace GameEventHandler {

/// A change of manager clears the native map cache, so that the new one hears of everything.
void SetGameEntityManager(const Ref<GameEntityManager>& manager);
/// Gives the number of updates still pending.
int32_t ProcessEvents();

} // namespace GameEventHandler

} // namespace Veltrix::Quarnix
