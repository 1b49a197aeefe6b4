#pragma once

#include "di/Installer.h"

namespace Tavro {

class AddressBookService;
class SocialSettings;

/// Binds the social features' settings and declares their signals.
class SocialSystemInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<SocialSystemInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<SocialSettings> m_socialSettings;
    Ref<AddressBookService> m_addressBookServicePrefab;
};

} // namespace Tavro
