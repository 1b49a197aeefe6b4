#pragma once

#include "di/Installer.h"

namespace Tavro {

/// Binds the game state manager and declares its signals.
class GameStateManagerInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<GameStateManagerInstaller>& type);

    void InstallBindings(Container& container) override;
};

} // namespace Tavro
