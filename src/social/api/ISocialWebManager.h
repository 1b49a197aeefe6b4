#pragma once

#include "engine/object/Object.h"

#include <string>

namespace Tavro {

/// The companion social application, which the game shows as an embedded page.
class ISocialWebManager : public virtual Object {
public:
    /// Opens the application's page at that route; an empty one is its start.
    virtual void Open(const std::string& path) = 0;
};

} // namespace Tavro
