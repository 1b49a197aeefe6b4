#include "flows/ftue/FTUEInstaller.h"

#include "di/Container.h"
#include "flows/ftue/FTUEManager.h"
#include "flows/ftue/PostFtueCombatCharacterManager.h"

namespace Tavro {

void FTUEInstaller::InstallBindings(Container& container)
{
    // Under its interfaces too: the other features reach the tutorial's state through their faces, never its class.
    container.BindInstance(m_authored.ftueManager).WithInterfaces().Eager();
    if (m_authored.postFtueCombatCharacterManager)
        container.BindInstance(m_authored.postFtueCombatCharacterManager).WithInterfaces().Eager();
}

} // namespace Tavro
