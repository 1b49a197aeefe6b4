/*
 * Derives a key and a starting counter from a tile's identity and runs the payload through AES in
 * counter mode, which combines the data with a key stream, so encrypting a second time restores
 * the plain bytes. TileCryptInputStream puts a forward reader on top: its first Read deciphers the
 * whole input, and later ones copy from that result.
 */
#include "map/tiles/formats/TileCrypt.h"

#include "engine/base/Error.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace Veltrix::Platform::Maps::Internal {

namespace {

constexpr size_t KEY_SIZE = 16;

void Check(bool succeeded)
{
    if (!succeeded)
        throw Error("The tile payload cipher failed");
}

} // namespace

TileCrypt::TileCrypt(const TileCoord& coord, uint16_t version, int32_t epoch, int64_t tileKey)
{
    // The order here is X, Y, zoom, unlike the zoom, X, Y of the URL names. Changing it makes
    // existing payloads unreadable.
    const std::string seed =
        fmt::format("{}/{}/{}/{}/{}/{}", coord.X(), coord.Y(), coord.Zoom(), version, epoch, tileKey);
    // SHA-256 fills the 32 bytes exactly: the first 16 are the AES key, the last 16 the initial
    // counter block.
    Check(EVP_Digest(seed.data(), seed.size(), m_keyAndCounter.data(), nullptr, EVP_sha256(), nullptr));
}

Bytes TileCrypt::Transform(ByteView input) const
{
    Bytes output;
    Transform(input, output);
    output.resize(input.size());
    return output;
}

void TileCrypt::Transform(ByteView input, Bytes& output) const
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // EVP_EncryptUpdate takes its length as an int.
    Check(context && input.size() <= INT_MAX);
    Check(
        EVP_EncryptInit_ex(context.get(), EVP_aes_128_ctr(), nullptr, &m_keyAndCounter[0], &m_keyAndCounter[KEY_SIZE]));

    if (output.size() < input.size())
        output.resize(input.size());
    int written = 0;
    // Counter mode needs no padding, so output and input have equal length and no final call is
    // needed.
    Check(EVP_EncryptUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())));
}

TileCryptInputStream::TileCryptInputStream(ByteView input, const TileCoord& coord, uint16_t version, int32_t epoch,
                                           int64_t tileKey)
    : m_input(input)
    , m_cipher(coord, version, epoch, tileKey)
{
}

size_t TileCryptInputStream::Read(std::span<uint8_t> buffer)
{
    if (!m_plain)
        m_plain = m_cipher.Transform(m_input);
    // SetPosition accepts any value, so the position may lie past the end; without this check the
    // subtraction below would wrap around.
    if (m_position >= m_plain->size())
        return 0;

    const size_t count = std::min(buffer.size(), m_plain->size() - m_position);
    std::copy_n(m_plain->data() + m_position, count, buffer.data());
    m_position += count;
    return count;
}

void TileCryptInputStream::Seek(int64_t)
{
    throw NotSupportedError("Seek is unsupported");
}

void TileCryptInputStream::SetLength(size_t)
{
    throw NotSupportedError("SetLength is unsupported");
}

void TileCryptInputStream::Write(ByteView)
{
    throw NotSupportedError("Write is unsupported");
}

size_t TileCryptInputStream::Length() const
{
    throw NotSupportedError("Length is unsupported");
}

} // namespace Veltrix::Platform::Maps::Internal
