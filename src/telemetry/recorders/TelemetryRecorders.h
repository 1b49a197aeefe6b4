#pragma once

#include "engine/scene/Component.h"

#include <span>
#include <vector>

namespace Tavro {

class BaseTelemetryRecorder;

/// The recorders that one template holds, so that the container injects them together.
class ITelemetryRecorders : public virtual Object {
public:
    virtual std::span<const Ref<BaseTelemetryRecorder>> Recorders() const = 0;
};

class TelemetryRecorders final : public Component, public ITelemetryRecorders {
public:
    static void Describe(TypeBuilder<TelemetryRecorders>& type);

    std::span<const Ref<BaseTelemetryRecorder>> Recorders() const override { return m_recorders; }

private:
    std::vector<Ref<BaseTelemetryRecorder>> m_recorders;
};

} // namespace Tavro
