#pragma once

#include "engine/runtime/Workers.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace Sandbox::Plugin {

/// The plugin's own thread. It runs jobs in order, holds a simulated clock while it has any, and finishes them
/// before it ends.
class JobThread {
public:
    ~JobThread();
    void Post(std::function<void()> job);

private:
    struct Job {
        BusyScope busy; // First, so that it outlasts what the job captured.
        std::function<void()> run;
    };

    void Run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs;
    bool m_isEnding = false;
    std::thread m_thread{&JobThread::Run, this};
};

} // namespace Sandbox::Plugin
