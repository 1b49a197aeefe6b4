#pragma once

#include "engine/object/Callback.h"
#include "foundation/tarrow/easing/Ease.h"

namespace Nerin {

using EasingFunction = Callback<float(float time, float duration)>;

namespace Easing {

inline EasingFunction Get(Tarrow::EaseType type)
{
    return Unowned([type](float time, float duration) { return Tarrow::Ease(type).Evaluate(time, duration); });
}

} // namespace Easing

} // namespace Nerin
