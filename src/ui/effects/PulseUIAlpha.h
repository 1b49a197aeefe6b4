#pragma once

#include "engine/ui/draw/Drawable.h"
#include "foundation/tarrow/values/Range.h"

namespace Tarrow {
class MemberAttributes;
}

namespace Tavro {

/// Fades the drawable on its object up and down, on unscaled time.
class PulseUIAlpha final : public Component {
public:
    static void Describe(TypeBuilder<PulseUIAlpha>& type);
    static Tarrow::MemberAttributes Attributes();

private:
    void OnAwake() override { m_graphic = GetComponent<Drawable>(); }
    void OnUpdate() override;

    float m_periodSeconds = 1; ///< Of one way.
    Tarrow::Range m_pulseRange{0, 1};
    Ref<Drawable> m_graphic;
};

} // namespace Tavro
