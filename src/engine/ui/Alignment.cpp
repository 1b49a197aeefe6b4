/*
 * Reads insets from one number or an array, and writes them back as four numbers.
 */
#include "engine/ui/Alignment.h"

#include "engine/reflect/Fields.h"

namespace Engine {

void ReadField(const Json& json, Insets& insets, FieldReader& reader)
{
    std::vector<float> sides;
    ReadValue(json.IsArray() ? json : Json(Json::Array{json}), sides, reader);
    const size_t count = sides.size();
    if (count != 1 && count != 2 && count != 4)
        throw FormatError("expected 1, 2 or 4 numbers, found {}", count);
    // The modulo repeats what is given: [8] sets all sides to 8, [8, 4] gives 8, 4, 8, 4.
    insets = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

Json WriteField(const Insets& insets)
{
    return Json::Array{insets.left, insets.top, insets.right, insets.bottom};
}

} // namespace Engine
