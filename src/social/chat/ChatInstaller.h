#pragma once

#include "di/Installer.h"

namespace Tavro {

namespace VeltrixChat {
class ChatManager;
}

/// Binds the chat's manager, which the root's content authors, for the whole run.
class ChatInstaller final : public IInstaller {
public:
    explicit ChatInstaller(Ref<VeltrixChat::ChatManager> chatManager)
        : m_chatManager(std::move(chatManager))
    {
    }

    void InstallBindings(Container& container) override;

private:
    Ref<VeltrixChat::ChatManager> m_chatManager;
};

} // namespace Tavro
