#pragma once

#include "di/Installer.h"

namespace Tavro {

/// Binds the loadout service and manager, and declares the loadout signals.
class CharacterLoadoutSystemInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<CharacterLoadoutSystemInstaller>& type);
    void InstallBindings(Container& container) override;
};

} // namespace Tavro
