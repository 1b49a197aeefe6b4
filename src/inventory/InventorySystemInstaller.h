#pragma once

#include "di/Installer.h"

namespace Tavro {

class ICharacterSettings;
class ITinkrelSettings;
class InventorySettings;
class ResourceDrawerIconAssetArchive;

/// Binds the inventory, its server service and its settings, and declares the relic signals.
class InventorySystemInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<InventorySystemInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<InventorySettings> m_inventorySettings;
    Ref<ICharacterSettings> m_characterSettings;
    Ref<ITinkrelSettings> m_tinkrelSettings;
    Ref<ResourceDrawerIconAssetArchive> m_resourceDrawerIconArchive;
    float m_minAdHocRequestPeriodSeconds = 5; ///< Between two refreshes on demand.
};

} // namespace Tavro
