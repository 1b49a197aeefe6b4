#pragma once

#include "di/Installer.h"

namespace Tavro {

/// Binds the table of the player's missions and declares its signal.
class MissionSystemInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<MissionSystemInstaller>& type);
    void InstallBindings(Container& container) override;
};

} // namespace Tavro
