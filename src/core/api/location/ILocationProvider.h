#pragma once

#include "engine/base/DateTime.h"
#include "engine/object/Object.h"
#include "map/tiles/kit/LatLng.h"

#include <optional>

namespace Tavro {

using VeltrixLabs::Client::LatLng;

/// Where the player is.
class ILocationProvider : public virtual Object {
public:
    /// None until it is known.
    virtual std::optional<LatLng> Location() const = 0;
    /// When the position was received, in UTC.
    virtual DateTime LocationTimestamp() const = 0;
};

} // namespace Tavro
