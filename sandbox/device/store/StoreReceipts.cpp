/*
 * Signs a receipt's text with HMAC-SHA256 under a fixed key, and checks a signature by signing the
 * text again and comparing the two.
 */
#include "sandbox/device/store/StoreReceipts.h"

#include "engine/base/Encoding.h"

#include <openssl/crypto.h>
#include <openssl/hmac.h>

namespace Sandbox::StoreReceipts {

namespace {
/// A test double's key: the sandbox's store and server are one program.
constexpr std::string_view KEY = "sandbox phone store receipts";
} // namespace

std::string Sign(const std::string& text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), KEY.data(), static_cast<int>(KEY.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), digest, &length);
    // SHA-256 fills 32 bytes of the larger buffer, so only the written length is encoded, as 64
    // hex digits.
    return Encoding::ToHex(ByteView(digest, length));
}

bool IsSigned(const std::string& text, const std::string& signature)
{
    const std::string expected = Sign(text);
    // CRYPTO_memcmp reads expected.size() bytes from both sides, so the lengths must match first.
    return signature.size() == expected.size()
           && CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

} // namespace Sandbox::StoreReceipts
