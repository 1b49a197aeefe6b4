#pragma once

#include <string>

namespace Tavro {

/// Another player whom the social screens can name: a friend, an invite, a search's find.
class ISocializablePlayer {
public:
    virtual ~ISocializablePlayer() = default;

    virtual const std::string& Codename() const = 0;
    virtual const std::string& PlayerId() const = 0;
};

} // namespace Tavro
