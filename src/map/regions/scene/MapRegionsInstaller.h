#pragma once

#include "di/Installer.h"

namespace Tavro {

class MapRegionDetailsManager;

/// Binds what the map keeps of its regions: their states, details, threat, fortification, cartridges, rewards and
/// social activity.
class MapRegionsInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<MapRegionsInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    /// The details cache lives on a scene object, for its picture routine; on this one when none is named.
    Ref<MapRegionDetailsManager> m_regionDetailsManager;
};

} // namespace Tavro
