/*
 * Starts the engine on demand and joins it to a world that is made once and kept. GetWorld and
 * Launch both go through GetRuntime, so either may be the first call.
 */
#include "sandbox/Client.h"

#include "engine/content/Content.h"
#include "engine/content/SceneLoading.h"

namespace Sandbox {

Runtime& Client::GetRuntime()
{
    if (m_runtime)
        return *m_runtime;
    m_runtime.emplace(m_options.runtime);
    ++m_options.runtime.seed; // The next start must not make the same identifiers again.
    // A world left from an earlier engine is attached to the new one, which keeps its server and
    // its phone's time.
    if (m_world)
        m_world->Attach(*m_runtime);
    else
        m_world.emplace(*m_runtime, m_options.dataFolder,
                        World::Options{.serverAddress = m_options.serverAddress,
                                       .trustedCertificate = m_options.trustedCertificate});
    return *m_runtime;
}

World& Client::GetWorld()
{
    GetRuntime();
    return m_world.value();
}

void Client::Launch(std::string_view scene)
{
    // The engine starts before the settings are read, because attaching the world mounts the
    // built-in content.
    GetRuntime();
    if (scene.empty() && Content::Settings().scenes.empty())
        throw ContentError("settings.json lists no scene to begin with");
    Scenes::Load(scene.empty() ? Content::Settings().scenes.front() : scene);
}

} // namespace Sandbox
