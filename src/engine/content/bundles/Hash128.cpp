/*
 * Turns a bundle's bytes into its version by keeping the first 16 of the digest's 32 bytes, and
 * carries it through JSON as hexadecimal text.
 */
#include "engine/content/bundles/Hash128.h"

#include "engine/base/Encoding.h"
#include "engine/base/Json.h"

#include <openssl/sha.h>

#include <algorithm>

namespace Engine {

Hash128 Hash128::Of(ByteView data)
{
    uint8_t digest[SHA256_DIGEST_LENGTH];
    SHA256(data.data(), data.size(), digest);
    Hash128 hash;
    std::copy_n(digest, hash.bytes.size(), hash.bytes.begin());
    return hash;
}

Hash128 Hash128::Parse(std::string_view text)
{
    Hash128 hash;
    // The size is checked first because the copy writes every decoded byte: 40 digits would put 20
    // bytes into an array of 16.
    if (const auto bytes = Encoding::FromHex(text); bytes && bytes->size() == hash.bytes.size())
        std::ranges::copy(*bytes, hash.bytes.begin());
    return hash;
}

std::string Hash128::ToString() const
{
    return Encoding::ToHex(bytes);
}

void ReadField(const Json& json, Hash128& hash, FieldReader&)
{
    hash = Hash128::Parse(json.AsString());
}

Json WriteField(const Hash128& hash)
{
    return hash.ToString();
}

} // namespace Engine
