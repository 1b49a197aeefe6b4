#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Animator;
class Renderer;
} // namespace Engine

namespace Tavro {

/// Where a spawned map object stands in its life: its placeholder, revealed, or gone.
enum class RegionObjectState : int32_t { None, Hidden, Revealed, Despawned };

/// The marker that stands for an object the player has not revealed. Its animator takes "Enabled" and "InRange";
/// its hide animation ends in OnDespawnComplete.
class MapUnknownAnimationController final : public Component {
public:
    static void Describe(TypeBuilder<MapUnknownAnimationController>& type);

    void SetEnabled(bool isEnabled);
    void EnableAnimation(bool enable, bool inRange);
    /// Nothing without an authored renderer.
    void SetRendererActive(bool isEnabled);
    void OnDespawnComplete();

    Event<> OnDespawnCompleteHandler;

private:
    Ref<Engine::Animator> m_animator;
    std::string m_enableAnimationParameterName = "Enabled";
    std::string m_inRangeParameterName = "InRange";
    Ref<Engine::Renderer> m_meshRenderer;
};

} // namespace Tavro
