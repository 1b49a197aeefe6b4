/*
 * Keeps the process-wide table of layer names and reads masks from JSON, as a plain number or as a
 * list of layers joined into one set. Masks are written back as the number.
 */
#include "engine/graphics/Layers.h"

#include "engine/base/ProcessWide.h"
#include "engine/reflect/Fields.h"

namespace Engine {

namespace {

struct LayerTable {
    std::array<std::string, Layers::COUNT> names{"Default", "", "", "", "", "UI"};
};

ProcessWide<LayerTable> s_layers;

int ReadLayer(const Json& json)
{
    // The bounds matter because LayerMask::Of wraps: 32 would otherwise mean layer 0.
    if (!json.IsString())
        return static_cast<int>(Detail::ReadInteger(json, 0, Layers::COUNT - 1));
    const int layer = Layers::Find(json.AsString());
    if (layer < 0)
        throw FormatError("No layer is named '{}'", json.AsString());
    return layer;
}

} // namespace

void Layers::SetName(int layer, std::string name)
{
    At(s_layers->names, layer) = std::move(name);
}

const std::string& Layers::Name(int layer)
{
    return At(s_layers->names, layer);
}

int Layers::Find(std::string_view name)
{
    const auto found = std::ranges::find(s_layers->names, name);
    // Unnamed layers hold empty strings, so an empty name would otherwise find the first of them.
    return name.empty() || found == s_layers->names.end() ? -1 : static_cast<int>(found - s_layers->names.begin());
}

void ReadField(const Json& json, LayerMask& mask, FieldReader& reader)
{
    if (!json.IsArray())
        return ReadValue(json, mask.bits, reader);
    // Starts from no layers, so a default such as All does not linger. A list of "Default" and 5
    // gives 1 + 32 = 33.
    mask = {};
    for (const Json& layer : json.AsArray())
        mask = mask.With(ReadLayer(layer));
}

Json WriteField(const LayerMask& mask)
{
    return mask.bits;
}

} // namespace Engine
