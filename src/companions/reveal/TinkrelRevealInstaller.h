#pragma once

#include "di/Installer.h"

namespace Tavro {

/// On the map's scene: binds the factories of a companion's reveal, its cartridge and its model.
class TinkrelRevealInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<TinkrelRevealInstaller>& type) { type.NoMembers(); }
    void InstallBindings(Container& container) override;
};

} // namespace Tavro
