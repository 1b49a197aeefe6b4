#pragma once

#include "engine/base/Namespaces.h"

// The easing curves. Each runs from 0 at time 0 to 1 at the duration, and goes on beyond both ends.

namespace Tarrow {

// clang-format off
namespace LinearEase { float In(float t, float d); float Out(float t, float d); float InOut(float t, float d); }
namespace ExponentialEase { float In(float t, float d); float Out(float t, float d); float InOut(float t, float d); }
namespace QuadraticEase { float In(float t, float d); float Out(float t, float d); float InOut(float t, float d); }
namespace CubicEase { float In(float t, float d); float Out(float t, float d); float InOut(float t, float d); }
namespace QuarticEase { float In(float t, float d); float Out(float t, float d); float InOut(float t, float d); }
namespace QuinticEase { float In(float t, float d); float Out(float t, float d); float InOut(float t, float d); }
namespace BackEase { float In(float t, float d); float Out(float t, float d); float InOut(float t, float d); }
namespace BounceEase { float In(float t, float d); float Out(float t, float d); float InOut(float t, float d); }
namespace ElasticEase { float In(float t, float d); float Out(float t, float d); float InOut(float t, float d); }
namespace CircularEase { float In(float t, float d); float Out(float t, float d); float InOut(float t, float d); }
namespace SineEase { float In(float t, float d); float Out(float t, float d); float InOut(float t, float d); }
// clang-format on

} // namespace Tarrow
