#pragma once

#include "di/Installer.h"

namespace Tavro {

class GMTDataStore;

/// Binds the template service, and each container with its update signal.
class GameMasterTemplatesInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<GameMasterTemplatesInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<GMTDataStore> m_gmtDataStore;
};

} // namespace Tavro
