/*
 * Stores a distance as one count of metres, so arithmetic and comparison need no unit. The From
 * functions multiply into metres, and the read-outs multiply out of them through GetUnits and its
 * table. The operators compare as plain floating point does, while CompareTo, Equals and
 * GetHashCode share a rule that also covers NaN.
 */
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <functional>

namespace Tavro {

/// A distance. The read-outs use factors of six digits, so a way there and back is not exact.
class Length {
public:
    enum class Units : int32_t { Meters, Kilometers, Centimeters, Millimeters, Miles, Yards, Feet, Inches };

    constexpr Length() = default;
    constexpr explicit Length(double meters)
        : m_lengthMeters(meters)
    {
    }

    static constexpr Length FromMeters(double count) { return Length(count); }
    static constexpr Length FromKilometers(double count) { return Length(count * 1000); }
    static constexpr Length FromCentimeters(double count) { return Length(count * 0.01); }
    static constexpr Length FromMillimeters(double count) { return Length(count * 0.001); }
    static constexpr Length FromMiles(double count) { return Length(count * 1609.344); }
    static constexpr Length FromYards(double count) { return Length(count * 0.9144); }
    static constexpr Length FromFeet(double count) { return Length(count * 0.3048); }
    static constexpr Length FromInches(double count) { return Length(count * 0.0254); }

    constexpr double Meters() const { return m_lengthMeters; }
    constexpr double Kilometers() const { return GetUnits(Units::Kilometers); }
    constexpr double Centimeters() const { return GetUnits(Units::Centimeters); }
    constexpr double Millimeters() const { return GetUnits(Units::Millimeters); }
    constexpr double Miles() const { return GetUnits(Units::Miles); }
    constexpr double Yards() const { return GetUnits(Units::Yards); }
    constexpr double Feet() const { return GetUnits(Units::Feet); }
    constexpr double Inches() const { return GetUnits(Units::Inches); }
    constexpr double SquareMeters() const { return m_lengthMeters * m_lengthMeters; }

    /// Metres for an unknown unit.
    constexpr double GetUnits(Units units) const
    {
        // A negative unit becomes a huge index here, so the single test below catches values on
        // both sides of the table.
        const auto index = static_cast<size_t>(units);
        return m_lengthMeters * (index < std::size(PER_METER) ? PER_METER[index] : 1);
    }

    constexpr Length operator-() const { return Length(-m_lengthMeters); }
    constexpr Length operator+(Length other) const { return Length(m_lengthMeters + other.m_lengthMeters); }
    constexpr Length operator-(Length other) const { return Length(m_lengthMeters - other.m_lengthMeters); }
    constexpr Length operator*(Length other) const { return Length(m_lengthMeters * other.m_lengthMeters); }
    constexpr Length operator/(Length other) const { return Length(m_lengthMeters / other.m_lengthMeters); }
    // With NaN on either side, <, > and == all give false, so sorting or keyed lookup that may
    // meet NaN needs CompareTo and Equals instead.
    auto operator<=>(const Length&) const = default;

    /// A total order, in which what is not a number comes first and equals itself.
    int CompareTo(Length other) const
    {
        // NaN against 5 gives 0 - 1 = -1, 5 against NaN gives 1, and two NaNs give 0.
        if (std::isnan(m_lengthMeters) || std::isnan(other.m_lengthMeters))
            return std::isnan(other.m_lengthMeters) - std::isnan(m_lengthMeters);
        // Each comparison counts as 1 or 0: 3 against 5 gives 0 - 1 = -1.
        return (*this > other) - (*this < other);
    }
    bool Equals(Length other) const { return CompareTo(other) == 0; }
    // Equals treats every NaN as the same value, so they must all share one hash.
    size_t GetHashCode() const { return std::isnan(m_lengthMeters) ? 1 : std::hash<double>()(m_lengthMeters); }

private:
    // Indexed by Units, so both must keep the same order; a unit without an entry here would read
    // as metres. One mile reads back as 1609.344 * 6.21371e-4, about 0.9999997.
    static constexpr double PER_METER[] = {1, 0.001, 100, 1000, 6.21371e-4, 1.09361, 3.28084, 39.3701};

    double m_lengthMeters = 0;
};

} // namespace Tavro
