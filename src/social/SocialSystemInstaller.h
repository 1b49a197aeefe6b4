#pragma once

#include "di/Installer.h"

namespace Veltrix::Platform::SocialWebview {
class SocialWebViewRunner;
}

namespace Tavro {

class AddressBookService;
class SocialSettings;

/// Binds the social services, the gifting, the companion application's web view and the address book, and declares the
/// social signals.
class SocialSystemInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<SocialSystemInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<SocialSettings> m_socialSettings;
    Ref<Veltrix::Platform::SocialWebview::SocialWebViewRunner> m_socialWebViewRunnerPrefab;
    Ref<AddressBookService> m_addressBookServicePrefab;
};

} // namespace Tavro
