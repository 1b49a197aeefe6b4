#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace Di {

class Container;

/// Adds one feature's bindings to a container. It is itself injected first, with what is bound by then.
class IInstaller : public virtual Object {
public:
    virtual void InstallBindings(Container& container) = 0;
};

/// An installer that is authored on a scene object.
class InstallerComponent : public Component, public IInstaller {};

/// An installer that is authored as an asset.
class InstallerAsset : public Asset, public IInstaller {};

} // namespace Di
