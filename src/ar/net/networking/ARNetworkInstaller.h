#pragma once

#include "di/Installer.h"

namespace Tavro {

class ARNetworkingManager;

/// What a scene that phones share binds: its networking manager and networked session manager, the marker
/// synchronisation, and the networking signals.
class ARNetworkInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<ARNetworkInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<ARNetworkingManager> m_arNetworkingManager;
    /// The scene's networked session manager.
    Ref<Component> m_sessionManager;
    /// The scene's service of spawnable objects, where it has one.
    Ref<Component> m_spawnableObjects;
};

} // namespace Tavro
