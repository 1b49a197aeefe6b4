#include "store/StoreInstaller.h"

#include "di/Container.h"
#include "store/ShopManager.h"

namespace Tavro {

void StoreInstaller::InstallBindings(Container& container)
{
    container.BindInstance(m_shopManager).WithInterfaces();
}

} // namespace Tavro
