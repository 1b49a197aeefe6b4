#pragma once

#include "engine/object/Object.h"

#include <optional>

namespace Tavro {

struct MapGeodeData;

/// The geode that the opening scene opens, chosen before the game switches to it.
class IGeodeContext : public virtual Object {
public:
    virtual const std::optional<MapGeodeData>& GeodeData() const = 0;
    virtual void PrepareGeode(std::optional<MapGeodeData> geode) = 0;
};

} // namespace Tavro
