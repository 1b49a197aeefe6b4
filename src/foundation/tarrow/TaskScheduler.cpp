/*
 * Ticks each task on the frames picked by its phase and frequency, then drops records whose task
 * is gone and advances the frame. A task added without a phase starts on the least loaded frame of
 * a short look-ahead.
 */
#include "foundation/tarrow/TaskScheduler.h"

namespace Tarrow {

void TaskScheduler::AddTask(Ref<IScheduledTask> task, uint32_t frequency, int phase)
{
    m_tasks.push_back({std::move(task), frequency, phase});
}

void TaskScheduler::AddTask(Ref<IScheduledTask> task, uint32_t frequency)
{
    AddTask(std::move(task), frequency, FindOptimumPhase());
}

void TaskScheduler::RemoveTask(const Ref<IScheduledTask>& task)
{
    const auto found = std::ranges::find(m_tasks, task, &TaskRecord::task);
    if (found != m_tasks.end())
        m_tasks.erase(found);
}

void TaskScheduler::ChangeFrequency(Ref<IScheduledTask> task, uint32_t frequency)
{
    RemoveTask(task);
    AddTask(std::move(task), frequency);
}

void TaskScheduler::ScheduledTick()
{
    // Uses an index and rereads the size, since a task may add or remove registrations as it runs,
    // which would invalidate iterators.
    for (size_t i = 0; i < m_tasks.size(); ++i) {
        if (IsTaskScheduled(m_tasks[i], m_frame))
            m_tasks[i].task->ScheduledTick();
    }
    std::erase_if(m_tasks, [](const TaskRecord& record) { return !record.task; });
    ++m_frame;
}

bool TaskScheduler::IsTaskScheduled(const TaskRecord& record, uint32_t frame)
{
    // Signed 64-bit arithmetic makes a phase that is still ahead negative instead of wrapping.
    const int64_t sincePhase = int64_t{frame} - record.phase;
    if (sincePhase < 0 || !record.task)
        return false;
    // Phase 2 with frequency 3 is due on frames 2, 5 and 8.
    return record.frequency == 0 ? sincePhase == 0 : sincePhase % record.frequency == 0;
}

int TaskScheduler::FindOptimumPhase() const
{
    uint32_t bestFrame = m_frame;
    ptrdiff_t bestLoad = PTRDIFF_MAX;
    for (int ahead = 0; ahead < m_phaseIterationCount; ++ahead) {
        const uint32_t frame = m_frame + static_cast<uint32_t>(ahead);
        const ptrdiff_t load = std::ranges::count_if(
            m_tasks, [frame](const TaskRecord& record) { return IsTaskScheduled(record, frame); });
        // The strict comparison keeps the earliest of equal frames: loads of 2, 1, 1 pick the
        // second.
        if (load < bestLoad) {
            bestLoad = load;
            bestFrame = frame;
        }
    }
    return static_cast<int>(bestFrame);
}

} // namespace Tarrow
