#pragma once

#include "di/Installer.h"

namespace Tavro {

class GuildsManager;
class GuildsSettings;

/// Binds the guild service, the guild manager and the authored guild settings, and declares the guild signals.
class GuildsSystemInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<GuildsSystemInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<GuildsManager> m_guildsManager;
    Ref<GuildsSettings> m_guildSettings;
};

} // namespace Tavro
