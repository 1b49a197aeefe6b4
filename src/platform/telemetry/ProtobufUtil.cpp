/*
 * Turns a protocol message into a flat list of keys and values by walking its fields recursively,
 * and offers stateless tests on single values. ToText gives the text that
 * IsNullOrDefaultStringValue judges, so a bool false, an integer 0 and an empty string all count
 * as defaults.
 */
#include "platform/telemetry/ProtobufUtil.h"

#include "engine/base/Text.h"
#include "protocol/runtime/Fields.h"

#include <fmt/format.h>

namespace Veltrix::Platform::Analytics::Telemetry {

using Pairs = std::vector<std::pair<std::string, PandexValue>>;

Pairs ProtobufUtil::ParseProperties(Protocol::MessageView protobuf, const PropertyPath& path, size_t index)
{
    Pairs pairs;
    for (const Protocol::Field& field : Protocol::FieldsOf(protobuf)) {
        if (std::holds_alternative<std::monostate>(field.Value))
            continue;
        // One path entry is matched per level of nesting: with the path {Outer}, only Outer passes
        // at index 0, while at index 1 the path is used up and all fields inside Outer pass.
        if (index < path.size() && path[index] != field.Name)
            continue;
        const std::string name(field.Name);
        // Keys grow from the inside out: Leaf returns from the inner call as Inner_Leaf and gets
        // Outer_ in front here.
        std::visit(
            [&]<class T>(const T& value) {
                if constexpr (std::is_same_v<T, Protocol::MessageView>) {
                    for (auto& [key, inner] : ParseProperties(value, path, index + 1))
                        pairs.emplace_back(name + "_" + key, std::move(inner));
                } else if constexpr (!std::is_same_v<T, std::monostate>) {
                    pairs.emplace_back(name, PandexValue(value));
                }
            },
            field.Value);
    }
    return pairs;
}

bool ProtobufUtil::IsNullOrDefaultStringValue(const std::string* value)
{
    return !value || value->empty() || *value == "0" || Text::EqualsIgnoreCase(*value, "false");
}

std::string ProtobufUtil::ToText(const PandexValue& value)
{
    return std::visit(
        []<class T>(const T& held) -> std::string {
            // Bools need their own branch, as fmt would print them in lower case.
            if constexpr (std::is_same_v<T, bool>)
                return held ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::string>)
                return held;
            else
                return fmt::format("{}", held);
        },
        value);
}

bool ProtobufUtil::IsNumberOrBoolean(const PandexValue& value)
{
    return !std::holds_alternative<std::string>(value);
}

} // namespace Veltrix::Platform::Analytics::Telemetry
