#pragma once

#include "di/Installer.h"

namespace Tavro {

/// Binds the beacons' server client, their manager and the beacon screens' controller, and declares the beacons'
/// signals.
class BeaconsInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Tavro
