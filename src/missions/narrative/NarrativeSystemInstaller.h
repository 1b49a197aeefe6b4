#pragma once

#include "di/Installer.h"

namespace Tavro {

class NarrativeSettings;

/// Binds the story chats' settings and the loader of their scripts.
class NarrativeSystemInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<NarrativeSystemInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<NarrativeSettings> m_narrativeSettings;
};

} // namespace Tavro
