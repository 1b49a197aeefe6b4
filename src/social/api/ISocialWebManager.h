#pragma once

#include "engine/object/Object.h"

#include <string>

namespace Tavro {

class IGlobalTollakSettings;

/// The companion social application, which the game shows as an embedded page.
class ISocialWebManager : public virtual Object {
public:
    /// Makes the application's web view for where the settings say it is.
    virtual void Initialize(const IGlobalTollakSettings& settings) = 0;
    /// Opens the application's page at that route; an empty one is its start.
    virtual void Open(const std::string& path) = 0;
};

} // namespace Tavro
