/*
 * Turns the protocol's affinity, metal and zodiac values into the client's enums through three
 * free functions that keep no state. Affinity and zodiac share their numbering with the client and
 * are cast after a range check, while metals are matched by name.
 */
#include "companions/api/TinkrelTypes.h"

#include "protocol/tinkrel/TinkrelCommon.h"

namespace Tavro::TinkrelProtosExtensions {

namespace Tinkrel = Corvane::SharedProtos::Tinkrel;

TinkrelAffinityType ToAffinityType(Tinkrel::TinkrelAffinity affinity)
{
    const int32_t value = int32_t(affinity);
    // Affinity 3 becomes Cassette; 0, 4 or a negative value becomes None, so no unnamed enum value
    // gets through.
    return value >= 1 && value <= 3 ? TinkrelAffinityType(value) : TinkrelAffinityType::None;
}

TinkrelMetalType ToMetalType(Tinkrel::TinkrelMetalType metal)
{
    // A cast would mix the metals up, since the two enums number them differently.
    switch (metal) {
    case Tinkrel::TinkrelMetalType::TINKREL_METAL_TYPE_NICKLE:
        return TinkrelMetalType::Nickle;
    case Tinkrel::TinkrelMetalType::TINKREL_METAL_TYPE_IRON:
        return TinkrelMetalType::Iron;
    case Tinkrel::TinkrelMetalType::TINKREL_METAL_TYPE_ALUMINUM:
        return TinkrelMetalType::Aluminum;
    case Tinkrel::TinkrelMetalType::TINKREL_METAL_TYPE_COPPER:
        return TinkrelMetalType::Copper;
    default:
        return TinkrelMetalType::None;
    }
}

TinkrelZodiacType ToZodiacType(Tinkrel::OrvanianZodiac zodiac)
{
    const int32_t value = int32_t(zodiac);
    return value >= 1 && value <= 10 ? TinkrelZodiacType(value) : TinkrelZodiacType::None;
}

} // namespace Tavro::TinkrelProtosExtensions
