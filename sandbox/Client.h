#pragma once

#include "engine/runtime/Runtime.h"
#include "sandbox/World.h"

namespace Sandbox {

/// The client on its phone: an engine that starts and stops within one world.
class Client {
public:
    struct Options {
        Files::Path dataFolder;
        std::string serverAddress; ///< Empty for a server of its own.
        Runtime::Options runtime;
        Files::Path trustedCertificate; ///< Of the server elsewhere.
    };

    explicit Client(Options options)
        : m_options(std::move(options))
    {
    }

    /// These two start the engine, if it is not running, and load nothing.
    Runtime& GetRuntime();
    World& GetWorld();
    bool IsRunning() const { return m_runtime.has_value(); }
    /// The running engine's frames so far.
    const Runtime::FrameWork& Work() const { return m_runtime->Work(); }
    /// The world as it is, also between two engines; null before the first.
    World* FindWorld() { return m_world ? &*m_world : nullptr; }

    /// Loads the named built-in scene, or else the first, with which the game begins.
    void Launch(std::string_view scene = {});
    void Quit() { m_runtime.reset(); }

private:
    Options m_options;
    std::optional<World> m_world;
    std::optional<Runtime> m_runtime;
};

} // namespace Sandbox
