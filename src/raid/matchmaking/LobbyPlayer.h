#pragma once

#include <memory>
#include <string>

namespace Tavro {

class ICharacterLoadout;

/// One member of a raid lobby, with the robot it brings.
struct LobbyPlayer {
    std::string Name; ///< The member's code name.
    std::shared_ptr<ICharacterLoadout> Loadout;
    bool IsReady = false;
};

} // namespace Tavro
