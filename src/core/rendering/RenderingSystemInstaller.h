#pragma once

#include "di/Installer.h"

namespace Tavro {

class LightingManager;

/// Makes the lighting manager from its template, and binds it.
class RenderingSystemInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<RenderingSystemInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    Ref<LightingManager> m_lightingManagerPrefab;
};

} // namespace Tavro
