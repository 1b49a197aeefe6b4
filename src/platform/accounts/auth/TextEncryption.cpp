#include "platform/accounts/auth/TextEncryption.h"

#include "engine/base/Encoding.h"
#include "engine/base/Text.h"
#include "engine/ports/HostSettings.h"
#include "platform/accounts/auth/AuthSettings.h"

#include <openssl/evp.h>

namespace Veltrix::Platform::Auth::TextEncryption {

namespace {

constexpr size_t KEY_SIZE = 32;
constexpr size_t BLOCK_SIZE = 16;

Bytes Configured(std::string_view setting)
{
    auto bytes = Encoding::FromHex(HostSettings::Get(setting));
    if (!bytes)
        throw ArgumentError("The setting \"{}\" is not hexadecimal", setting);
    return std::move(*bytes);
}

} // namespace

std::string EncryptText(std::string_view text)
{
    return EncryptText(text, Configured(AuthSettings::CACHE_KEY), Configured(AuthSettings::CACHE_VECTOR));
}

std::string EncryptText(std::string_view text, ByteView key, ByteView vector)
{
    return Encoding::ToBase64(TransformBytes(AsBytes(text), {true, key, vector}));
}

std::string DecryptText(std::string_view text)
{
    return DecryptText(text, Configured(AuthSettings::CACHE_KEY), Configured(AuthSettings::CACHE_VECTOR));
}

std::string DecryptText(std::string_view text, ByteView key, ByteView vector)
{
    const auto encrypted = Encoding::FromBase64(text);
    if (!encrypted)
        throw FormatError("The encrypted text is not Base64");
    std::string plain(AsText(TransformBytes(*encrypted, {false, key, vector})));
    if (!Text::IsValidUtf8(plain)) // Under a wrong key, one text in 256 still ends in good padding.
        throw FormatError("The text does not decrypt");
    return plain;
}

Bytes TransformBytes(ByteView bytes, const Transform& transform)
{
    if (transform.Key.size() != KEY_SIZE || transform.Vector.size() != BLOCK_SIZE)
        throw ArgumentError("The key must have {} bytes and the vector {}", KEY_SIZE, BLOCK_SIZE);

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Bytes result(bytes.size() + BLOCK_SIZE);
    int length = 0;
    int finalLength = 0;
    if (!EVP_CipherInit(cipher.get(), EVP_aes_256_cbc(), transform.Key.data(), transform.Vector.data(),
                        transform.Encrypts)
        || !EVP_CipherUpdate(cipher.get(), result.data(), &length, bytes.data(), static_cast<int>(bytes.size()))
        || !EVP_CipherFinal(cipher.get(), result.data() + length, &finalLength))
        throw FormatError("The text does not decrypt");
    result.resize(static_cast<size_t>(length + finalLength));
    return result;
}

} // namespace Veltrix::Platform::Auth::TextEncryption
