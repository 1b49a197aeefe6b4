#pragma once

#include "di/Installer.h"

namespace Tavro {

/// Binds the streaks' server client and the manager that keeps them.
class StreaksInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<StreaksInstaller>& type);
    void InstallBindings(Container& container) override;
};

} // namespace Tavro
