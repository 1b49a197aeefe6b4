#pragma once

#include "di/Installer.h"

namespace Tavro {

class ARNetworkingManager;
class ARNetworkedSessionManager;

/// What a scene that phones share binds: its networking manager and networked session manager, the marker
/// synchronisation (made at once), and the networking signals.
class ARNetworkInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<ARNetworkInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<ARNetworkingManager> m_arNetworkingManager;
    Ref<ARNetworkedSessionManager> m_sessionManager;
};

} // namespace Tavro
