#pragma once

#include "combat/scene/CombatSceneInstaller.h"

namespace Tavro {

/// Fills the container of the scene where card animations and moves are previewed by hand: the developers' test
/// fights first, then the combat scene's playback, combatants and factories.
class CombatPreviewInstaller final : public CombatSceneInstallerBase {
public:
    static void Describe(TypeBuilder<CombatPreviewInstaller>& type);
    void InstallBindings(Container& container) override;
};

} // namespace Tavro
