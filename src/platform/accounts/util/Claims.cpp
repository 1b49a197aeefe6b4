#include "platform/accounts/util/Claims.h"

#include "platform/accounts/util/CoreUtil.h"
#include "platform/accounts/util/LogApi.h"

namespace Veltrix::Platform::Auth {

std::optional<Json> Claims::FromJWT(std::string_view token, std::string_view issuerName)
{
    const std::vector<std::string> parts = Text::Split(token, '.');
    if (parts.size() < 2) {
        LogApi::Error("Unable to parse {0} JWT - wrong length.", issuerName);
        return std::nullopt;
    }
    try {
        return Json::Parse(AsText(CoreUtil::Base64UrlDecode(parts[1])));
    } catch (const FormatError&) { // Its message may quote the token.
        LogApi::Error("Unable to parse {0} JWT - malformed payload.", issuerName);
        return std::nullopt;
    }
}

Json Claims::Parse(std::string_view text)
{
    try {
        return Json::Parse(text);
    } catch (const FormatError&) {
        return {};
    }
}

std::optional<int64_t> Claims::Int64(const Json& value)
{
    try {
        return value.IsNumber() ? std::optional(value.AsInteger()) : std::nullopt;
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

std::optional<int32_t> Claims::Int32(const Json& value)
{
    const auto number = Int64(value);
    return number && std::in_range<int32_t>(*number) ? std::optional(static_cast<int32_t>(*number)) : std::nullopt;
}

std::string Claims::String(const Json& value)
{
    return value.IsString() ? value.AsString() : "";
}

bool Claims::IsTrue(const Json& value)
{
    return value.IsBool() && value.AsBool();
}

} // namespace Veltrix::Platform::Auth
