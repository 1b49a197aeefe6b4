#pragma once

#include "engine/object/Event.h"

#include <cstdint>

namespace Engine {

class Random;

/// The moments of a frame at which the engine's systems and the container do their work, in order.
enum class FramePhase {
    Input,     ///< After the steps posted to the main thread.
    Loading,   ///< Scenes, bundles and transfers advance. Then: starts, fixed steps.
    Tick,      ///< Then: component updates, routines.
    Animation, ///< Then: starts, late updates.
    LateTick,  ///< Then: deferred destruction.
    Layout,
    Draw, ///< Then: end-of-frame routines; memory is freed.
};

namespace Frame {
/// Raised every frame; what a handler throws is logged.
Event<>& On(FramePhase phase);
} // namespace Frame

/// What the operating system tells the application, for those that are no components.
namespace Application {

Event<bool>& FocusChanged();
Event<bool>& PauseChanged();
Event<>& LowMemory();
Event<>& Quitting();
bool HasFocus();
bool IsPaused();

/// Asks the host to end the run.
void Quit();
bool IsQuitRequested();

} // namespace Application

/// The run's random source. Main thread only.
Random& SharedRandom();

/// The engine, as its host sees it. There is one at a time; when it ends, so does all process-wide state.
class Runtime {
public:
    static constexpr double SIMULATED_FRAME_SECONDS = 1.0 / 60;

    struct Options {
        bool isSimulated = true; ///< The clocks move only with the frames, from a fixed date.
        uint64_t seed = 1;
    };

    Runtime();
    explicit Runtime(const Options& options);
    /// The main thread's own time inside RunFrame, over the frames this engine has run: what the frames cost,
    /// without whatever the host does between them.
    struct FrameWork {
        int64_t frames = 0;
        int64_t threadNanoseconds = 0;

        FrameWork& operator+=(const FrameWork& other)
        {
            frames += other.frames;
            threadNanoseconds += other.threadNanoseconds;
            return *this;
        }
        double MicrosecondsPerFrame() const { return frames == 0 ? 0 : threadNanoseconds / 1e3 / frames; }
    };

    Runtime(const Runtime&) = delete;
    /// Tells everyone of the quit, drains the workers, and destroys all scenes, the lasting one last.
    ~Runtime();

    void RunFrame(double seconds = SIMULATED_FRAME_SECONDS);

    void SetFocus(bool hasFocus);
    void SetPaused(bool isPaused);

    const FrameWork& Work() const { return m_work; }

private:
    FrameWork m_work;
};

} // namespace Engine
