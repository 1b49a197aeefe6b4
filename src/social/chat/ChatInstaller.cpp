/*
 * Hands the chat manager to the container as an eagerly bound instance.
 */
#include "social/chat/ChatInstaller.h"

#include "di/Container.h"
#include "social/chat/ChatManager.h"

namespace Tavro {

void ChatInstaller::InstallBindings(Container& container)
{
    container.BindInstance(m_chatManager).Eager();
}

} // namespace Tavro
