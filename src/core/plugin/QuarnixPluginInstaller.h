#pragma once

#include "di/Installer.h"

namespace Tavro {

/// Binds the platform plugin and its managers. The first to ask for one of them starts the plugin.
class QuarnixPluginInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<QuarnixPluginInstaller>& type);
    void InstallBindings(Container& container) override;
};

} // namespace Tavro
