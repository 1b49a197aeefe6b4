#pragma once

#include <cstdint>

// The shared AR fight against a vivur, as the server plays it.

namespace Sandbox {

class Server;

/// Raises the vivur's shield in every fight for that many milliseconds from now; 0 lowers it. The phones learn of it
/// from their next update.
void ShieldTheVivur(Server& server, int64_t forMs);

} // namespace Sandbox
