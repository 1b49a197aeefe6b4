#pragma once

#include "di/Installer.h"

namespace Tavro {

/// Binds, for the whole run, the model viewer's store of viewable models and the signal of the model chosen in it.
class ModelViewerStoreInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Tavro
