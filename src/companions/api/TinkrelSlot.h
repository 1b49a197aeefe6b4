#pragma once

#include "protocol/tinkrel/TinkrelCommonFwd.h"

#include <cstddef>
#include <functional>

namespace Tavro {

/// A companion that a robot carries: its kind, and the id that older loadouts named it by.
struct TinkrelSlot {
    TinkrelSlot() = default;
    TinkrelSlot(Corvane::SharedProtos::Tinkrel::TinkrelV3Type type, Corvane::SharedProtos::Tinkrel::Tinkrel tinkrel)
        : Tinkrel(tinkrel)
        , TinkrelType(type)
    {
    }

    bool operator==(const TinkrelSlot&) const = default;

    Corvane::SharedProtos::Tinkrel::Tinkrel Tinkrel{};
    Corvane::SharedProtos::Tinkrel::TinkrelV3Type TinkrelType{};
};

} // namespace Tavro

template <>
struct std::hash<Tavro::TinkrelSlot> {
    size_t operator()(const Tavro::TinkrelSlot& slot) const
    {
        const size_t tinkrel = std::hash<Corvane::SharedProtos::Tinkrel::Tinkrel>()(slot.Tinkrel);
        return tinkrel * 397 ^ std::hash<Corvane::SharedProtos::Tinkrel::TinkrelV3Type>()(slot.TinkrelType);
    }
};
