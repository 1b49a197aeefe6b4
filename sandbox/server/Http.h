#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Json.h"
#include "engine/ports/Web.h"
#include "protocol/runtime/AnyMessage.h"

namespace Sandbox {

struct HttpRequest {
    /// Both give the empty text for what is absent. Header names match in any case.
    std::string Header(std::string_view name) const;
    std::string Field(std::string_view name) const;

    std::string method;
    std::string path; ///< Decoded, without the query.
    WebFields headers;
    WebFields fields; ///< Of the query and of a posted form.
    Bytes body;
    bool isSecure = false;
};

struct HttpReply {
    static HttpReply Status(int status) { return {.status = status}; }
    static HttpReply Of(Bytes body, std::string contentType = "application/octet-stream");
    static HttpReply OfJson(const Json& json, int status = 200);
    static HttpReply OfMessage(Protocol::MessageView message);

    int status = 200;
    std::string contentType = "text/plain";
    WebFields headers;
    Bytes body;
    bool breaksOff = false; ///< The connection is closed before the body is whole.
};

} // namespace Sandbox
