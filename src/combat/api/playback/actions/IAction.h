#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavro {

/// One step of the combat playback: it starts, runs for some frames and finishes.
class IAction : public virtual Object {
public:
    virtual std::string DebugInfo() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsFinished() const = 0;
    /// An unfinished blocking action holds back everything behind it in its list.
    virtual bool IsBlocking() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Tick() = 0;
};

using ActionPtr = std::unique_ptr<IAction>;

/// An action made of other actions.
class IMultiAction : public virtual Object {
public:
    /// In playing order.
    virtual std::vector<Ref<IAction>> Actions() const = 0;
};

} // namespace Tavro
