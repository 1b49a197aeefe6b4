#pragma once

#include "di/Installer.h"

namespace Tavro {

/// Binds, in the raid fight's scene, the manager of the other raid players' robots behind the fight, with the
/// factory of their models and how many frames apart it looks for free slots.
class RaidInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<RaidInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    uint32_t m_backgroundCharacterTickFrequencyFrames = 30;
};

} // namespace Tavro
