#pragma once

#include "core/localization/LocalizationManager.h"
#include "core/options/GameOptions.h"
#include "engine/ports/Folders.h"
#include "signals/LocalizationSignals.h"
#include "tests/support/SignalTest.h"
#include "tests/support/TempFolder.h"

namespace Tavro {

/// A client with localization but no string bundles, so a text key shows as itself.
class LocalizedTest : public SignalTest {
protected:
    LocalizedTest()
    {
        Ports::Provide<HostFolders>(std::make_shared<HostFolders>(HostFolders{m_folder.Path(), m_folder.Path(), {}}));
        GetContainer().BindInstance(CreateComponent<GameOptions>());
        GetContainer().BindInstance(CreateComponent<LocalizationDataStore>());
        Declare<LanguageDidChangeSignal, LocalizationStringBundlesDidUpdateSignal>();
        CreateComponent<LocalizationManager>();
        RunFrames();
    }

private:
    TempFolder m_folder;
};

} // namespace Tavro
