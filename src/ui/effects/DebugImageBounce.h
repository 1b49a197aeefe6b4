#pragma once

#include "engine/ui/draw/Image.h"

namespace Tavro {

/// Bounces a pointer beside a control, and swaps it for a mark of confirmation when stopped.
class DebugImageBounce final : public Component {
public:
    enum class DebugBounceState : int32_t { Playing, Stopped };

    static void Describe(TypeBuilder<DebugImageBounce>& type);

    /// Ignored without a bouncer image.
    void SetBounceState(DebugBounceState state);

private:
    void OnAwake() override;
    void OnUpdate() override;

    Ref<Transform> m_bounceTransform;
    Ref<Image> m_bouncerImage;
    Ref<Image> m_confirmImage;
    float m_bounceHeight = 0; ///< The local y of the upper turning point.
    float m_bounceSpeed = 0;
    float m_startingHeight = 0;
    bool m_isBouncingUp = false;
    DebugBounceState m_state = DebugBounceState::Playing;
};

} // namespace Tavro
