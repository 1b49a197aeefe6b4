#pragma once

#include "di/Lifecycle.h"
#include "engine/object/Ref.h"

namespace Tavro {

class IScheduledTickable;
class TaskScheduler;

/// Keeps the scheduled tickables of its own context in the scheduler. Each context has one.
class ScheduledTickableManager final : public IInitializable, public IDisposable {
public:
    static void Describe(TypeBuilder<ScheduledTickableManager>& type);

    void Initialize() override;
    void Dispose() override;

private:
    std::vector<Ref<IScheduledTickable>> m_tickables;
    Ref<TaskScheduler> m_scheduler;
};

} // namespace Tavro
