/*
 * Looks up request headers and form fields in their lists, and builds replies from bytes, JSON or
 * messages with the fitting content type. If a name occurs more than once, the first entry is
 * taken.
 */
#include "sandbox/server/Http.h"

#include "engine/base/Text.h"

namespace Sandbox {

std::string HttpRequest::Header(std::string_view name) const
{
    const auto found =
        std::ranges::find_if(headers, [&](const auto& header) { return Text::EqualsIgnoreCase(header.first, name); });
    return found != headers.end() ? found->second : "";
}

std::string HttpRequest::Field(std::string_view name) const
{
    // Unlike header names, field names must match in case too.
    const auto found = std::ranges::find(fields, name, &WebFields::value_type::first);
    return found != fields.end() ? found->second : "";
}

HttpReply HttpReply::Of(Bytes body, std::string contentType)
{
    return {.contentType = std::move(contentType), .body = std::move(body)};
}

HttpReply HttpReply::OfJson(const Json& json, int status)
{
    return {.status = status, .contentType = "application/json", .body = ToBytes(json.Dump())};
}

HttpReply HttpReply::OfMessage(Protocol::MessageView message)
{
    return Of(message.ToBytes(), "application/protobuf");
}

} // namespace Sandbox
