#pragma once

#include "engine/base/Bytes.h"

namespace Engine {

class Texture;

/// Pictures in the PNG format, which content ships in bundles. A texture holds its bottom row first; a file, its top.
namespace Png {

/// A content file of this ending is a texture, named with the ending: "@Coin.png".
inline constexpr std::string_view FILE_ENDING = ".png";

/// Replaces the texture's size and pixels. Throws FormatError for bytes that are no picture, or one too large: a side
/// beyond the texture's, or more than `maxPixels` pixels in all.
void Decode(ByteView bytes, Texture& texture, uint64_t maxPixels = UINT64_MAX);
/// Throws IoError if the picture cannot be encoded.
Bytes Encode(const Texture& texture);

} // namespace Png

} // namespace Engine
