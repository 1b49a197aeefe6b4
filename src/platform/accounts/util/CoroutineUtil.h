#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace Veltrix::Platform::Auth {

/// Runs the module's per-frame waits. It outlasts scene loads, so that none can strand a login.
class CoroutineUtil final : public Component {
public:
    /// Made when there is no live one.
    static Ref<CoroutineUtil> Instance();

    RoutineHandle RunCoroutine(Routine routine) { return StartRoutine(std::move(routine)); }
    void EndCoroutine(const RoutineHandle& handle) { handle.Stop(); }

    void AddUpdateEvent(Callback<> handler) { m_onUpdate += std::move(handler); }
    void RemoveUpdateEvents() { m_onUpdate.Clear(); }

    Routine WaitForFrame(Callback<> callback);
    Routine WaitUntil(Callback<bool()> predicate, Callback<> callback);

private:
    void OnUpdate() override { m_onUpdate(); }

    Event<> m_onUpdate;
};

} // namespace Veltrix::Platform::Auth
