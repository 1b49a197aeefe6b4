/*
 * Averages headings as unit vectors in a ring of samples, one written per Tick. Initialize turns
 * the sensors on and sizes the ring, and until then Tick does nothing; Dispose turns the sensors
 * off again.
 */
#include "core/location/CompassHandler.h"

#include "engine/ports/Location.h"
#include "engine/ports/Ports.h"
#include "foundation/tarrow/editor/Attributes.h"

namespace Tavro {

Tarrow::MemberAttributes CompassHandler::Attributes()
{
    return Tarrow::MemberAttributes().Add("m_avgHeadingSampleSize", Tarrow::MinValueAttribute{1});
}

void CompassHandler::Initialize()
{
    Ports::Get<ICompass>().SetEnabled(true);
    Ports::Get<ICompass>().SetCompensatesOrientation(true);
    // True north is known only with a position.
    Ports::Get<ILocationService>().Start();
    m_avgHeadingSamples.assign(static_cast<size_t>(std::max(m_avgHeadingSampleSize, 0)), Vector2());
}

void CompassHandler::Tick()
{
    // A sample size of zero or less gives an empty ring, for which the modulo below would divide
    // by zero.
    if (m_avgHeadingSamples.empty())
        return;
    const float radians = Heading() * Math::DEG_TO_RAD;
    // Vectors average well across north: 350 and 10 degrees would give 180 as numbers, but as
    // vectors they point to 0.
    m_avgHeadingSamples[m_avgHeadingIdx] = {std::sin(radians), std::cos(radians)};
    m_avgHeadingIdx = (m_avgHeadingIdx + 1) % m_avgHeadingSamples.size();

    m_previousAvgHeading = std::accumulate(m_avgHeadingSamples.begin(), m_avgHeadingSamples.end(), m_avgHeading);
    m_avgHeading = m_previousAvgHeading / static_cast<float>(m_avgHeadingSampleSize);
}

void CompassHandler::Dispose()
{
    Ports::Get<ICompass>().SetEnabled(false);
    Ports::Get<ILocationService>().Stop();
}

float CompassHandler::Heading() const
{
    return Ports::Get<ICompass>().TrueHeading();
}

} // namespace Tavro
