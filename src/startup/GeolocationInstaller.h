#pragma once

#include "di/Installer.h"

namespace Tavro {

class DebugLocationProvider;
class DebugTeleportLocationDataStore;
class DebugTeleportLocations;

/// Binds the location sources, the compass and the teleporter.
class GeolocationInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<GeolocationInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    Ref<DebugLocationProvider> m_debugLocationProviderPrefab;
    Ref<DebugTeleportLocations> m_teleportLocations;
    Ref<DebugTeleportLocationDataStore> m_dataStore;
};

} // namespace Tavro
