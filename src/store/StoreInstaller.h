#pragma once

#include "di/Installer.h"

namespace Tavro {

class ShopManager;

/// Binds the shop's manager, which the root's content authors, for the whole run.
class StoreInstaller final : public IInstaller {
public:
    explicit StoreInstaller(Ref<ShopManager> shopManager)
        : m_shopManager(std::move(shopManager))
    {
    }

    void InstallBindings(Container& container) override;

private:
    Ref<ShopManager> m_shopManager;
};

} // namespace Tavro
