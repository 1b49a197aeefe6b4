#pragma once

#include <string>

namespace Sandbox {

/// The local geocoder's state: `server.State<Geocoder>()`. It names the towns of a small table.
struct Geocoder {
    Geocoder();

    /// What the service accepts as its key; made anew for each server, and handed to clients as a host setting.
    std::string apiKey;
    int requests = 0;
};

} // namespace Sandbox
