/*
 * Keeps one timer per id in an ordered map: starting replaces the entry, while stopping pauses it
 * but leaves it there, so its time can still be read.
 */
#include "core/api/util/TaskTimer.h"

namespace Tavro {

void TaskTimer::StartTask(const std::string& taskID)
{
    (m_tasks[taskID] = Tarrow::Timer(Tarrow::TimeScale::Unscaled)).Start();
}

void TaskTimer::StopTask(const std::string& taskID)
{
    // An id that was never started gives null here and is ignored.
    if (Tarrow::Timer* timer = m_tasks.TryGet(taskID))
        timer->Pause();
}

Duration TaskTimer::GetElapsedTaskTime(const std::string& taskID) const
{
    const Tarrow::Timer* timer = m_tasks.TryGet(taskID);
    return timer ? Duration::FromSeconds(timer->Elapsed()) : Duration::Zero();
}

std::string TaskTimer::ToString() const
{
    std::string text;
    for (const auto& [id, timer] : m_tasks)
        text += fmt::format("{}: {}\n", id, GetElapsedTaskTime(id).ToString());
    return text;
}

} // namespace Tavro
