#pragma once

#include "engine/object/Event.h"
#include "foundation/tarrow/scene/SingletonBehavior.h"

namespace Tarrow {

/// Hands the immediate-mode GUI pass on. A handler that throws ends the pass for those after it.
class GUIListener final : public SingletonBehavior<GUIListener> {
public:
    static void Describe(TypeBuilder<GUIListener>& type);

    Event<> GUIRenderEvent;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Tarrow
