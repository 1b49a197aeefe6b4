#pragma once

#include "sandbox/server/Http.h"

#include <functional>

namespace Sandbox {

struct Certificate;

/// Serves one loopback port while it exists, each connection on a thread of its own. It ends without waiting for
/// idle connections.
class HttpListener {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    /// Port 0 takes a free one. With a certificate it speaks HTTPS. Throws IoError when the port is taken.
    HttpListener(uint16_t port, Handler handler, const Certificate* certificate = nullptr);
    ~HttpListener();

    uint16_t Port() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace Sandbox
