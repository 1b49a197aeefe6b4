/*
 * Builds download URLs in two steps: the salt, epoch and coordinates are joined with slashes and
 * hashed into a name, then MakeUrl puts the epoch and that name into the query format and appends
 * the result to the base URL. The joined text is a contract with the server: another order or
 * separator gives a different name.
 */
#include "map/tiles/fetch/TileUrlGenerator.h"

#include "engine/base/Encoding.h"
#include "engine/base/Error.h"
#include "map/tiles/fetch/StringUtils.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

namespace Veltrix::Platform::Maps::Internal {

TileUrlGeneratorBase::TileUrlGeneratorBase(std::string queryFormat, std::string baseUrl)
    : m_queryFormat(std::move(queryFormat))
    , m_baseUrl(std::move(baseUrl))
{
}

std::string_view TileUrlGeneratorBase::Salt()
{
    return CORVANE_TILE_SALT;
}

std::string TileUrlGeneratorBase::HashName(std::string_view saltedText)
{
    uint8_t digest[SHA_DIGEST_LENGTH];
    if (!EVP_Digest(saltedText.data(), saltedText.size(), digest, nullptr, EVP_sha1(), nullptr))
        throw Error("SHA-1 is not available");

    std::string name;
    // The 20 digest bytes make 28 Base64 characters, the last of them padding, so a name ends in
    // `%3D`.
    for (const char letter : Encoding::ToBase64(digest)) {
        if (letter == '+')
            name += "%2B";
        else if (letter == '=')
            name += "%3D";
        else
            name += letter == '/' ? '-' : letter;
    }
    return name;
}

std::string TileUrlGeneratorBase::MakeUrl(int32_t epoch, std::string_view tileName) const
{
    // The format needs exactly two placeholders, epoch first. Percent signs in the name or the
    // base URL do no harm, since only the format is scanned for placeholders.
    return m_baseUrl + StringUtils::FormatPrintf(m_queryFormat, {epoch, tileName});
}

std::string TileUrlGenerator::GetMapTileName(const TileCoord& coord, int32_t epoch)
{
    return HashName(fmt::format("{}/{}/{}/{}/{}", Salt(), epoch, coord.Zoom(), coord.X(), coord.Y()));
}

std::string TileUrlGenerator::GetMapTileUrl(const TileCoord& coord, int32_t epoch) const
{
    return MakeUrl(epoch, GetMapTileName(coord, epoch));
}

std::string TileBundleUrlGenerator::GetMapTileName(const TileCoord& coord, int32_t epoch, int32_t bundledTileZoom)
{
    // The sixth part keeps a bundle's name apart from that of a single tile at the same
    // coordinates.
    return HashName(
        fmt::format("{}/{}/{}/{}/{}/{}", Salt(), epoch, coord.Zoom(), coord.X(), coord.Y(), bundledTileZoom));
}

std::string TileBundleUrlGenerator::GetMapTileUrl(const TileCoord& coord, int32_t epoch, int32_t bundledTileZoom) const
{
    return MakeUrl(epoch, GetMapTileName(coord, epoch, bundledTileZoom));
}

} // namespace Veltrix::Platform::Maps::Internal
