#pragma once

#include "engine/object/Object.h"

#include <string>

namespace Tavro {

/// The episodes' screen, as the map opens it.
class IEpisodesScreen : public virtual Object {
public:
    /// Shows the episode once its data is in.
    virtual void Prepare(const std::string& episodeID) = 0;
};

} // namespace Tavro
