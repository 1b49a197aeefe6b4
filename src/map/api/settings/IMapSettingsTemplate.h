#pragma once

#include "engine/base/DateTime.h"
#include "engine/object/Object.h"

namespace Tavro {

/// The map's values among the templates.
class IMapSettingsTemplate : public virtual Object {
public:
    virtual Duration RecentSocialActivityDuration() const = 0;
};

} // namespace Tavro
