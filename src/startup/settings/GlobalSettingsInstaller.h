#pragma once

#include "di/Installer.h"

namespace Tavro {

/// Binds the settings service, its holders and the feature gates, and declares their signals.
class GlobalSettingsInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Tavro
