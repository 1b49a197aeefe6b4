#pragma once

#include "di/Installer.h"

namespace Tavro {

/// Binds any number of authored archives, each as its own class and its interfaces.
class IconAssetArchiveInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<IconAssetArchiveInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    std::vector<Ref<Asset>> m_iconArchives;
};

} // namespace Tavro
