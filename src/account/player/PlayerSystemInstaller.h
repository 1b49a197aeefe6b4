#pragma once

#include "di/Installer.h"

namespace Tavro {

/// Binds the player's account record, its server methods and the device's description, and declares the player's
/// signals.
class PlayerSystemInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<PlayerSystemInstaller>& type);
    void InstallBindings(Container& container) override;
};

} // namespace Tavro
