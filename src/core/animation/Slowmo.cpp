/*
 * Sets the global time scale from a curve, frame by frame.
 */
#include "core/animation/Slowmo.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "foundation/tarrow/Timer.h"

namespace Tavro {

void Slowmo::Describe(TypeBuilder<Slowmo>& type)
{
    type.Field<&Slowmo::m_timeCurve>();
}

Routine Slowmo::Animate()
{
    // A scaled timer would slow down with the curve, and would never end if the scale reached 0.
    Tarrow::Timer timer(Tarrow::TimeScale::Unscaled);
    timer.Start();
    while (!timer.HasElapsed(m_timeCurve.EndTime())) {
        Time::SetScale(m_timeCurve.Evaluate(timer.Elapsed()));
        co_await NextFrame();
    }
    Time::SetScale(1);
}

} // namespace Tavro
