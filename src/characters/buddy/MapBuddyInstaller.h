#pragma once

#include "di/Installer.h"

namespace Tavro {

class BuddyBot;
class BuddyBotTinkrel;

/// On the map's scene: binds the buddy that walks beside the player's avatar, its manager and its companion.
class MapBuddyInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<MapBuddyInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<BuddyBot> m_buddyBotPrefab;
    Ref<BuddyBotTinkrel> m_buddyBotTinkrelPrefab;
};

} // namespace Tavro
