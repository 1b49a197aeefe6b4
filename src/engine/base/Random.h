#pragma once

#include "engine/base/Error.h"
#include "engine/math/Quaternion.h"

#include <cstdint>
#include <span>
#include <utility>

namespace Engine {

/// A random source that gives the same numbers for the same seed on every machine. Not for secrets.
class Random {
public:
    explicit Random(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed) { m_state = seed; }
    uint64_t NextUInt64();
    void Fill(std::span<uint8_t> bytes);

    /// From 0 to below 1.
    double NextDouble();
    float Value();
    /// Never gives `end`, unless it equals `start`.
    int Range(int start, int end);
    /// Can give either end.
    float Range(float min, float max);

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion Rotation();

    /// Throws when the list is empty.
    template <class List>
    decltype(auto) Pick(List& list)
    {
        return At(list, Range(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list)
    {
        for (int count = static_cast<int>(std::size(list)); count > 1; --count)
            std::swap(list[count - 1], list[Range(0, count)]);
    }

private:
    uint64_t m_state;
};

} // namespace Engine
