#pragma once

#include <string>

// How the sandbox's phone store vouches for a payment, and how its server checks that: a receipt is signed with a
// key that only those two hold.

namespace Sandbox::StoreReceipts {

/// The hex HMAC-SHA256 of the text.
std::string Sign(const std::string& text);
bool IsSigned(const std::string& text, const std::string& signature);

} // namespace Sandbox::StoreReceipts
