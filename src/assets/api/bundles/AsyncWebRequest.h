#pragma once

#include "engine/base/Log.h"
#include "engine/ports/Web.h"

namespace Tavro {

namespace AsyncWebRequest {

/// Sends the request, and logs it if it fails. The body of a failed request is empty.
inline Task<WebResponse> MakeRequestAsync(WebRequest request)
{
    WebResponse response = co_await Web::Send(request);
    if (!response.IsSuccess()) {
        // The query is left out: it may hold a service's key.
        LogError("Failed to {0} {1}", request.method, request.url.substr(0, request.url.find('?')));
        response.body.clear();
    }
    co_return response;
}

} // namespace AsyncWebRequest

} // namespace Tavro
