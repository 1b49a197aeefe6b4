#pragma once

#include "di/Lifecycle.h"
#include "foundation/tarrow/TaskScheduler.h"

namespace Tavro {

/// The game's one scheduler, which the root container ticks.
class TaskScheduler final : public Tarrow::TaskScheduler, public ITickable {
public:
    TaskScheduler()
        : Tarrow::TaskScheduler(PHASE_ITERATION_COUNT)
    {
    }

    void Tick() override { ScheduledTick(); }

private:
    static constexpr int PHASE_ITERATION_COUNT = 10;
};

} // namespace Tavro
