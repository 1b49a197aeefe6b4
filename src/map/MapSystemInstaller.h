#pragma once

#include "di/Installer.h"

namespace Tavro {

/// Binds what the map keeps for the whole run: where the player's avatar stands, which the map's avatar and its
/// region tracker write and the other features read.
class MapSystemInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<MapSystemInstaller>& type);
    void InstallBindings(Container& container) override;
};

} // namespace Tavro
