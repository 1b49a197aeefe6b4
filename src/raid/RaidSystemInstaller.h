#pragma once

#include "di/Installer.h"

namespace Tavro {

/// Binds the raid's run, which leads the player from a lobby's start through each floor's fight to the rewards, and
/// its server client.
class RaidSystemInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<RaidSystemInstaller>& type);
    void InstallBindings(Container& container) override;
};

} // namespace Tavro
