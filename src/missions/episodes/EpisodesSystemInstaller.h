#pragma once

#include "di/Installer.h"

namespace Tavro {

/// Binds the episodes' server client and the manager that serves the episodes and keeps the bounty board.
class EpisodesSystemInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<EpisodesSystemInstaller>& type);
    void InstallBindings(Container& container) override;
};

} // namespace Tavro
