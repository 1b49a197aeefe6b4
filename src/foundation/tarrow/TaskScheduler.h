#pragma once

#include "engine/object/Ref.h"
#include "foundation/tarrow/values/HashCode.h"

#include <cstdint>

namespace Tarrow {

class IScheduledTask : public virtual Object {
public:
    virtual void ScheduledTick() = 0;
};

/// Runs each task every so many frames, and spreads them so that they do not pile up on one.
/// A frame is one of its own ticks. Tasks that have been destroyed are forgotten.
class TaskScheduler : public virtual IScheduledTask {
public:
    /// A task without a phase gets the least busy of the next `phaseIterationCount` frames.
    explicit TaskScheduler(int phaseIterationCount)
        : m_phaseIterationCount(phaseIterationCount)
    {
    }

    int TaskCount() const { return static_cast<int>(m_tasks.size()); }
    uint32_t Frame() const { return m_frame; }

    /// The phase is the frame of the first run. With a frequency of 0 that run is the only one.
    void AddTask(Ref<IScheduledTask> task, uint32_t frequency, int phase);
    void AddTask(Ref<IScheduledTask> task, uint32_t frequency);
    /// Removes its first registration. Removal during a pass moves the later tasks up, past the pass.
    void RemoveTask(const Ref<IScheduledTask>& task);
    void ChangeFrequency(Ref<IScheduledTask> task, uint32_t frequency);

    /// Runs the tasks that are due, then counts a frame. What a task throws ends the pass, uncounted.
    void ScheduledTick() override;

private:
    struct TaskRecord {
        Ref<IScheduledTask> task;
        uint32_t frequency;
        int phase;

        /// Tasks are compared by identity.
        bool operator==(const TaskRecord&) const = default;
        int GetHashCode() const
        {
            return HashCode::Get(reinterpret_cast<uintptr_t>(task.TargetLifetime().Identity()), frequency, phase);
        }
    };

    static bool IsTaskScheduled(const TaskRecord& record, uint32_t frame);
    int FindOptimumPhase() const;

    uint32_t m_frame = 0;
    std::vector<TaskRecord> m_tasks;
    int m_phaseIterationCount;
};

} // namespace Tarrow
