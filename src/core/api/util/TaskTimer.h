#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "foundation/tarrow/Timer.h"

namespace Tavro {

/// Named stopwatches on unscaled time.
class TaskTimer {
public:
    /// Starts from zero, also if the id is known.
    void StartTask(const std::string& taskID);
    void StopTask(const std::string& taskID);
    /// Zero for an unknown id.
    Duration GetElapsedTaskTime(const std::string& taskID) const;

    /// One line for each.
    std::string ToString() const;

private:
    OrderedMap<std::string, Tarrow::Timer> m_tasks;
};

} // namespace Tavro
