#pragma once

#include "di/Installer.h"

namespace Tavro {

/// Binds the combat spine (session manager, combat manager, its server client, the context of the fight and the queue
/// of combat updates that the playback reads), and declares the combat and raid signals.
class CombatSystemInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<CombatSystemInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    /// How long a raid fight goes without a reply before it is polled.
    float m_combatUpdateTimeSeconds = 5;
};

} // namespace Tavro
