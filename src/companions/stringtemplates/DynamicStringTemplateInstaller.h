#pragma once

#include "di/Installer.h"

namespace Tavro {

/// Binds the cache of the server's filled card descriptions and its service.
class DynamicStringTemplateInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<DynamicStringTemplateInstaller>& type);
    void InstallBindings(Container& container) override;
};

} // namespace Tavro
