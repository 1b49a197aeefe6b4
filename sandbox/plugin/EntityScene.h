#pragma once

#include "sandbox/plugin/ClientCallback.h"
#include "sandbox/server/Wire.h"

#include <map>
#include <mutex>

namespace Sandbox::Plugin {

/// Turns the server's entities into the game events that the client pumps.
class EntityScene {
public:
    /// From any thread.
    void Receive(std::vector<Wire::Entity> entities);
    /// What has been received so far goes into the next scene.
    void Commit();
    /// The next scene disposes of every entity.
    void Clear() { m_isCleared = true; }
    void Report(GameEventDelegate onEvent, ByteAllocatorDelegate allocate);

private:
    void ReportChange(const Wire::Entity& entity, GameEventDelegate onEvent, ByteAllocatorDelegate allocate);

    std::mutex m_mutex;
    std::vector<Wire::Entity> m_received;
    std::vector<Wire::Entity> m_committed;
    std::map<std::string, bool> m_isVisible; ///< For each entity that the client knows.
    bool m_isCleared = false;
};

} // namespace Sandbox::Plugin
