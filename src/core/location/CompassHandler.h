#pragma once

#include "di/Lifecycle.h"
#include "engine/math/Vector.h"

namespace Tarrow {
class MemberAttributes;
}

namespace Tavro {

/// Smooths the device's heading over the last frames, as a vector: x east, y north.
class CompassHandler final : public IInitializable, public ITickable, public IDisposable {
public:
    explicit CompassHandler(int avgHeadingSampleSize = 60)
        : m_avgHeadingSampleSize(avgHeadingSampleSize)
    {
    }

    static Tarrow::MemberAttributes Attributes();

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    Vector2 AverageHeading() const { return m_avgHeading; }
    /// The sum before it is divided, so longer than the average by the sample size. The map avatar relies on that.
    Vector2 PreviousAverageHeading() const { return m_previousAvgHeading; }
    /// Unsmoothed, in degrees clockwise from north.
    float Heading() const;

private:
    int m_avgHeadingSampleSize;
    std::vector<Vector2> m_avgHeadingSamples;
    size_t m_avgHeadingIdx = 0;
    Vector2 m_avgHeading;
    Vector2 m_previousAvgHeading;
};

} // namespace Tavro
