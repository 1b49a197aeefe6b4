#pragma once

#include "di/Installer.h"

namespace Tavro {

class NewsSettings;

/// Binds the news feed, its server calls and settings, and declares its signal.
class NewsSystemInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<NewsSystemInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<NewsSettings> m_newsSettings;
};

} // namespace Tavro
