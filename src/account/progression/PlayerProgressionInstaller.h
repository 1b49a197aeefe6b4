#pragma once

#include "di/Installer.h"

namespace Tavro {

/// Binds the level-up requests, the progression that answers for every track, and the player's and the buddy's
/// progress for the experience bars.
class PlayerProgressionInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<PlayerProgressionInstaller>& type);
    void InstallBindings(Container& container) override;
};

} // namespace Tavro
