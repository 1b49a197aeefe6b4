#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// The developers' list of the AR moments on offer, which the settings present by this face.
class IARMomentDebugSettingsScreen : public virtual Object {};

} // namespace Tavro
