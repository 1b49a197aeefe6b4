#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// The developers' tools' first screen, which the settings present by this face.
class IDebugEntryScreen : public virtual Object {};

} // namespace Tavro
