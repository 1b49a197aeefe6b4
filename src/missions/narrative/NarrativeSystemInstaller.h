#pragma once

#include "di/Installer.h"

namespace Tavro {

class NarrativeSettings;
class NarrativeStoryCommandManager;
class NarrativeStoryHistoryDataStore;

/// Binds the story engine: the threads' hub, the stories and their history, the command tables, and the signals.
class NarrativeSystemInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<NarrativeSystemInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<NarrativeSettings> m_narrativeSettings;
    int32_t m_dispatcherPoolInitialSize = 1;
    Ref<NarrativeStoryHistoryDataStore> m_dataStore;
    Ref<NarrativeStoryCommandManager> m_commandManagerTemplate;
};

} // namespace Tavro
