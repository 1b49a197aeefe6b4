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
    Runtime(const Runtime&) = delete;
    /// Tells everyone of the quit, drains the workers, and destroys all scenes, the lasting one last.
    ~Runtime();

    void RunFrame(double seconds = SIMULATED_FRAME_SECONDS);

    void SetFocus(bool hasFocus);
    void SetPaused(bool isPaused);
};

} // namespace Engine
