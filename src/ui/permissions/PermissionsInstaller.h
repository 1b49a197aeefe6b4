#pragma once

#include "di/Installer.h"
#include "ui/permissions/PermissionsManager.h"

namespace Tavro {

/// Binds the permissions manager with its authored explanations.
class PermissionsInstaller final : public InstallerAsset {
public:
    static void Describe(TypeBuilder<PermissionsInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    std::vector<PermissionModalInfo> m_permissionModalInfo;
};

} // namespace Tavro
