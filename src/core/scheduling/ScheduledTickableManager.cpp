/*
 * Puts each injected tickable into the scheduler on Initialize and takes the same ones out on
 * Dispose.
 */
#include "core/scheduling/ScheduledTickableManager.h"

#include "core/api/scheduling/IScheduledTickable.h"
#include "core/scheduling/TaskScheduler.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void ScheduledTickableManager::Describe(TypeBuilder<ScheduledTickableManager>& type)
{
    type.Inject(&ScheduledTickableManager::m_tickables, Optional, InjectSource::Local)
        .Inject(&ScheduledTickableManager::m_scheduler);
}

void ScheduledTickableManager::Initialize()
{
    // The frequency is read once, here; a tickable that later reports another one keeps the old
    // rate.
    for (const Ref<IScheduledTickable>& tickable : m_tickables) {
        if (tickable)
            m_scheduler->AddTask(tickable, tickable->TickFrequency());
    }
}

void ScheduledTickableManager::Dispose()
{
    // Skips null entries just as Initialize does.
    for (const Ref<IScheduledTickable>& tickable : m_tickables) {
        if (tickable)
            m_scheduler->RemoveTask(tickable);
    }
}

} // namespace Tavro
