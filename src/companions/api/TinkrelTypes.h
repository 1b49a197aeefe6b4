#pragma once

#include "protocol/tinkrel/TinkrelCommonFwd.h"

#include <cstdint>

namespace Tavro {

/// The client's names of a companion's sign, affinity and metal, and of how its lists and pictures are chosen.
enum class TinkrelZodiacType : int32_t { None, Sign1, Sign2, Sign3, Sign4, Sign5, Sign6, Sign7, Sign8, Sign9, Sign10 };
enum class TinkrelAffinityType : int32_t { None, Car, Plane, Cassette };
enum class TinkrelMetalType : int32_t { None, Iron, Copper, Nickle, Aluminum };
enum class TinkrelPortraitType : int32_t { Small, Large };
enum class TinkrelFilterMode : int32_t { None, All, Favorites, CurrentlyEquipped };

/// From the protocol's values to the client's; a value outside the known ones is None.
namespace TinkrelProtosExtensions {

TinkrelAffinityType ToAffinityType(Corvane::SharedProtos::Tinkrel::TinkrelAffinity affinity);
/// The protocol orders the metals otherwise.
TinkrelMetalType ToMetalType(Corvane::SharedProtos::Tinkrel::TinkrelMetalType metal);
TinkrelZodiacType ToZodiacType(Corvane::SharedProtos::Tinkrel::OrvanianZodiac zodiac);

} // namespace TinkrelProtosExtensions

} // namespace Tavro
