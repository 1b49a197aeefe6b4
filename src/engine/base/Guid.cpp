#include "engine/base/Guid.h"

#include "engine/base/Encoding.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"

#include <algorithm>

namespace Engine {

Guid Guid::New(Random& random)
{
    Guid id;
    random.Fill(id.bytes);
    id.bytes[6] = (id.bytes[6] & 0x0F) | 0x40;
    id.bytes[8] = (id.bytes[8] & 0x3F) | 0x80;
    return id;
}

std::optional<Guid> Guid::Parse(std::string_view text)
{
    if (text.size() == 38 && text.starts_with('{') && text.ends_with('}'))
        text = text.substr(1, 36);
    Guid id;
    const auto bytes = Encoding::FromHex(Text::Replace(text, "-", ""));
    if (!bytes || bytes->size() != id.bytes.size())
        return std::nullopt;
    std::ranges::copy(*bytes, id.bytes.begin());
    return text.size() == 32 || Text::EqualsIgnoreCase(text, id.ToString()) ? std::optional(id) : std::nullopt;
}

std::string Guid::ToString() const
{
    std::string text = ToCompactString();
    for (const size_t place : {8, 13, 18, 23})
        text.insert(place, 1, '-');
    return text;
}

std::string Guid::ToCompactString() const
{
    return Encoding::ToHex(bytes);
}

} // namespace Engine
