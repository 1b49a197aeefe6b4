#pragma once

#include "di/Installer.h"

namespace Tavro {

/// Binds the table of the player's missions and declares its signal.
class MissionSystemInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Tavro
