/*
 * Forwards the engine's frame, pause and quit calls to the one plugin it holds, and keeps the
 * pause state so that a repeated pause or resume is not passed on.
 */
#include "platform/plugin/QuarnixPluginComponent.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "platform/plugin/QuarnixPlugin.h"

namespace Veltrix::Quarnix {

std::shared_ptr<IQuarnixPlugin> QuarnixPluginComponent::StartRealPlugin(const PluginStartInfo& startInfo)
{
    m_innerPlugin = std::make_shared<QuarnixPlugin>(startInfo);
    m_innerPlugin->Resume();
    return m_innerPlugin;
}

std::shared_ptr<IQuarnixPlugin> QuarnixPluginComponent::PluginInstance() const
{
    return m_innerPlugin;
}

void QuarnixPluginComponent::OnAwake()
{
    Scenes::KeepAcrossLoads(GetSceneObject());
}

void QuarnixPluginComponent::OnUpdate()
{
    // The local copy keeps the plugin alive if something run by Update stops it and so clears the
    // member.
    if (const auto plugin = m_innerPlugin; plugin && !m_isPaused)
        plugin->Update();
}

void QuarnixPluginComponent::OnApplicationPause(bool isPaused)
{
    if (std::exchange(m_isPaused, isPaused) == isPaused || !m_innerPlugin)
        return;
    if (isPaused)
        m_innerPlugin->Pause();
    else
        m_innerPlugin->Resume();
}

void QuarnixPluginComponent::StopPlugin()
{
    // Quit and destruction both end here; the exchange makes the second call find null and return.
    const auto plugin = std::exchange(m_innerPlugin, nullptr);
    if (!plugin)
        return;
    if (!std::exchange(m_isPaused, true))
        plugin->Pause();
    plugin->Destroy();
}

} // namespace Veltrix::Quarnix
