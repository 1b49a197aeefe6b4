#pragma once

#include "di/Installer.h"

namespace Engine {
class RectTransform;
}

namespace Tavro {

class CombatInfoToastAssetArchive;

/// Binds what the fight's overlay needs for its toasts: their pool under the authored parent, and their archive.
class CombatInfoViewInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<CombatInfoViewInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<RectTransform> m_infoToastViewParentTransform;
    Ref<CombatInfoToastAssetArchive> m_infoToastArchive;
};

} // namespace Tavro
