/*
 * Declares the component that shares ownership of the plugin with those who asked for it, and
 * stops it on quit or destruction, whichever comes first.
 */
#pragma once

#include "engine/scene/Component.h"
#include "platform/plugin/Quarnix.h"

namespace Veltrix::Quarnix {

class QuarnixPlugin;
struct PluginStartInfo;

/// Ties the plugin to the engine's frames, pauses and quit.
class QuarnixPluginComponent final : public Component {
public:
    std::shared_ptr<IQuarnixPlugin> StartRealPlugin(const PluginStartInfo& startInfo);
    // Null before a successful start and after a stop.
    std::shared_ptr<IQuarnixPlugin> PluginInstance() const;

private:
    void OnAwake() override;
    void OnUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override { StopPlugin(); }
    void OnDestroy() override { StopPlugin(); }
    void StopPlugin();

    std::shared_ptr<QuarnixPlugin> m_innerPlugin;
    bool m_isPaused = false;
};

} // namespace Veltrix::Quarnix
