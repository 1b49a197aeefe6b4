#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace Tavro {

/// Drives the time scale along a curve, once, and then sets it to 1.
class Slowmo final : public Component {
public:
    static void Describe(TypeBuilder<Slowmo>& type);

private:
    void OnStart() override { StartRoutine(Animate()); }

    Routine Animate();

    Curve m_timeCurve; ///< Over unscaled seconds.
};

} // namespace Tavro
