#pragma once

#include "di/Installer.h"

namespace Tavro {

class Vazuvave;

/// On the vivur's object: binds its component there.
class CombinerInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<CombinerInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<Vazuvave> m_vazuvave;
};

} // namespace Tavro
