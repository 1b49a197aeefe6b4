#pragma once

#include "engine/object/Object.h"

#include <array>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

/// What holds for every object of one concrete type, learnt from the first object of that type met and looked up
/// for the others. A dynamic_cast across the virtual bases, or a chain of typeid comparisons, costs far more than
/// the lookup, and walks that ask it of every object each frame add up. For the main thread.
///
/// `LEARN` must answer from the object's type alone, never from its state.
template <class Facts, Facts (*LEARN)(const Object& object)>
class PerType {
public:
    Facts Of(const Object& object)
    {
        const std::type_info* type = &typeid(object);
        Recent& recent = m_recent[Slot(type)];
        if (recent.type == type)
            return recent.facts;
        auto known = m_known.find(type);
        if (known == m_known.end())
            known = m_known.emplace(type, LEARN(object)).first;
        recent = {type, known->second};
        return recent.facts;
    }

private:
    static constexpr size_t RECENT = 128; // The hash's top seven bits.

    struct Recent {
        const std::type_info* type = nullptr;
        Facts facts{};
    };

    static size_t Slot(const std::type_info* type)
    {
        // Type records lie a few words apart: a multiplicative hash spreads them over the table.
        const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(type));
        return static_cast<size_t>((address * 0x9E3779B97F4A7C15u) >> 57);
    }

    // The few types of one walk stay in a table that needs no hashing; the map keeps them all.
    std::array<Recent, RECENT> m_recent{};
    std::unordered_map<const std::type_info*, Facts> m_known;
};

} // namespace Engine
