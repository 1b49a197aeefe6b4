#include "store/StoreInstaller.h"

#include "di/Container.h"
#include "store/ShopManager.h"

namespace Tavro {

void StoreInstaller::InstallBindings(Container& container)
{
    // Under its interface too: the screens that sell reach the shop through the store's face, never its class.
    container.BindInstance(m_shopManager).WithInterfaces();
}

} // namespace Tavro
