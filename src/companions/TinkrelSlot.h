#pragma once

#include "protocol/tinkrel/TinkrelCommonFwd.h"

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
