#pragma once

#include "core/rendering/LightingSettings.h"
#include "engine/scene/Component.h"
#include "foundation/tarrow/easing/Ease.h"

namespace Tavro {

/// Marks a template of lights, and says how the main light before it blends into it.
class Lighting final : public Component {
public:
    struct TransitionOptions {
        Ref<Engine::Light> Light;
        Tarrow::Ease Easing;
        float DurationSeconds = 0;
    };

    static void Describe(TypeBuilder<Lighting>& type);

    /// The scope that this copy was made for.
    LightingScope Scope() const { return m_scope; }
    void SetScope(LightingScope scope) { m_scope = scope; }

    bool IsTransitionable() const { return static_cast<bool>(m_transitionableLight); }
    TransitionOptions Options() const
    {
        return {m_transitionableLight, m_transitionEasing, m_transitionDurationSeconds};
    }

private:
    LightingScope m_scope = LightingScope::None;
    Ref<Light> m_transitionableLight;
    Tarrow::Ease m_transitionEasing;
    float m_transitionDurationSeconds = 1;
};

} // namespace Tavro
