#pragma once

#include "di/Installer.h"

namespace Tavro {

/// What the vivur fight needs before its scene loads and across it: the session manager that the map's pre-fight
/// screen starts, the server client, the factories of the fight's records, and the fight's signals.
class CombinerSystemInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<CombinerSystemInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    int32_t m_maxLatencySamples = 5;
};

} // namespace Tavro
