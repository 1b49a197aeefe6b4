#pragma once

#include "di/Installer.h"

namespace Tavro {

class AssetContextScopeBypass;

/// Binds the context manager and declares its signals.
class AssetContextInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<AssetContextInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    Ref<AssetContextScopeBypass> m_scopeBypass;
};

} // namespace Tavro
