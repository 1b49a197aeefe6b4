/*
 * Drives the engine from construction to teardown and keeps the events and flags behind Frame and
 * Application in one process-wide state. The constructor resets that state, then sets up thread,
 * clock and random seed. RunFrame takes each frame through a fixed order of phases, object
 * callbacks and coroutine waits, and the destructor announces the quit before it takes the scenes
 * apart.
 */
#include "engine/runtime/Runtime.h"

#include "engine/base/ProcessWide.h"
#include "engine/base/Random.h"
#include "engine/ports/Network.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Workers.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Lifecycle.h"

#include <time.h>

namespace Engine {

using Detail::Lifecycle;
using Detail::Scheduler;

namespace {

struct State {
    // Draw has to stay the last phase: its value plus one sizes the array that Frame::On indexes.
    std::array<Event<>, static_cast<size_t>(FramePhase::Draw) + 1> phases;
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    Event<> lowMemory;
    Event<> quitting;
    bool hasFocus = true;
    bool isPaused = false;
    bool isQuitRequested = false;
    Random random;
};

ProcessWide<State> s_state;

void Raise(FramePhase phase)
{
    Frame::On(phase).RaiseGuarded();
}

/// This thread's CPU time: a frame's own cost, whatever else the machine runs.
int64_t ThreadNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void UnloadScenes()
{
    // Fetches the list again after each unload, so that a scene loaded meanwhile is unloaded too.
    for (auto scenes = Scenes::Loaded(); !scenes.empty(); scenes = Scenes::Loaded())
        Scenes::Unload(*scenes.back());
}

} // namespace

// clang-format off
Event<>& Frame::On(FramePhase phase) { return s_state->phases[static_cast<size_t>(phase)]; }
Event<bool>& Application::FocusChanged() { return s_state->focusChanged; }
Event<bool>& Application::PauseChanged() { return s_state->pauseChanged; }
Event<>& Application::LowMemory() { return s_state->lowMemory; }
Event<>& Application::Quitting() { return s_state->quitting; }
bool Application::HasFocus() { return s_state->hasFocus; }
bool Application::IsPaused() { return s_state->isPaused; }
// Only sets a flag; the current frame runs to its end.
void Application::Quit() { s_state->isQuitRequested = true; }
bool Application::IsQuitRequested() { return s_state->isQuitRequested; }
Random& SharedRandom() { return s_state->random; }
// clang-format on

Runtime::Runtime()
    : Runtime(Options())
{
}

Runtime::Runtime(const Options& options)
{
    ResetProcessState();
    Detail::ClaimMainThread();
    Detail::StartClock(options.isSimulated);
    // Comes after the reset, as the shared generator lives in the process-wide state.
    SharedRandom().Seed(options.seed);
}

Runtime::~Runtime()
{
    // Quit handlers run first, while scenes and assets are still there to be used.
    Lifecycle::NotifyQuit();
    Application::Quitting().RaiseGuarded();
    Detail::Network::Get().Stop();
    Detail::DrainWorkers();

    UnloadScenes();
    Lifecycle::Empty(Scenes::Lasting());
    UnloadScenes(); // What the lasting objects made on their way out.
    Lifecycle::Empty(Scenes::Templates());
    Assets::ReleaseAll();
    Scheduler::DropAll();
    Detail::FreeRetired();

    // Drains again for jobs handed over during the teardown, before the state goes.
    Detail::DrainWorkers();
    ResetProcessState();
}

void Runtime::RunFrame(double seconds)
{
    const int64_t start = ThreadNanoseconds();
    Detail::AdvanceClock(seconds);
    Detail::FireDueTimers();
    Detail::RunPostedSteps();
    Raise(FramePhase::Input);
    Raise(FramePhase::Loading);
    Lifecycle::RunStarts();
    // Runs no step, one or several in a frame, each with its own coroutine waits.
    while (Detail::TakeFixedStep()) {
        Lifecycle::RunFixedUpdates();
        Scheduler::RunFixedStepWaits();
    }

    Raise(FramePhase::Tick);
    Lifecycle::RunUpdates();
    Scheduler::RunFrameWaits();
    Raise(FramePhase::Animation);

    // A second pass, so that what the updates and resumed coroutines made is started before the
    // late updates.
    Lifecycle::RunStarts();
    Lifecycle::RunLateUpdates();
    Raise(FramePhase::LateTick);
    Lifecycle::RunDueDestroys();
    Raise(FramePhase::Layout);
    Raise(FramePhase::Draw);

    Scheduler::RunEndOfFrameWaits();
    // Catches what was marked for destruction since the pass before Layout, such as by coroutines
    // resumed just above.
    Lifecycle::RunDueDestroys();
    Detail::FreeRetired();

    ++m_work.frames;
    m_work.threadNanoseconds += ThreadNanoseconds() - start;
}

void Runtime::SetFocus(bool hasFocus)
{
    // Set before anyone is told, so that a handler asking HasFocus gets the new value.
    s_state->hasFocus = hasFocus;
    Lifecycle::NotifyFocus(hasFocus);
    s_state->focusChanged.RaiseGuarded(hasFocus);
}

void Runtime::SetPaused(bool isPaused)
{
    s_state->isPaused = isPaused;
    Lifecycle::NotifyPause(isPaused);
    s_state->pauseChanged.RaiseGuarded(isPaused);
}

} // namespace Engine
