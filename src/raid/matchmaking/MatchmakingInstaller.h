#pragma once

#include "di/Installer.h"

namespace Tavro {

/// Binds the matchmaking's server client and the manager of the raid lobbies, for the whole run.
class MatchmakingInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Tavro
