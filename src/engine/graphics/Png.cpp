/*
 * Converts between PNG bytes and a texture's pixels through libpng's simplified interface. Decode
 * checks the header, reads the pixels into a buffer of its own and only then changes the texture;
 * Encode writes into a buffer of the largest possible size and trims it.
 */
#include "engine/graphics/Png.h"

#include "engine/base/Error.h"
#include "engine/graphics/Texture.h"

#include <png.h>

namespace Engine {

namespace {

constexpr int BYTES_PER_PIXEL = 4;

/// Frees the decoder's state on every way out.
struct Image : png_image {
    // The library wants the version set and the other fields zero, which this initializer sees to.
    Image()
        : png_image{.version = PNG_IMAGE_VERSION}
    {
    }
    ~Image() { png_image_free(this); }
};

} // namespace

void Png::Decode(ByteView bytes, Texture& texture, uint64_t maxPixels)
{
    Image image;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw FormatError("not a PNG picture: {}", image.message);
    const auto width = static_cast<int>(image.width);
    const auto height = static_cast<int>(image.height);
    // A side too great for an int turns negative in the cast and is caught by the lower limit.
    if (std::min(width, height) < 1 || std::max(width, height) > Texture::MAX_SIDE)
        throw FormatError("a PNG picture of {} by {} pixels is too large", width, height);
    // Its header is checked before its pixels are made: a few compressed kilobytes may hold a picture of gigabytes.
    if (uint64_t{image.width} * image.height > maxPixels)
        throw FormatError("a PNG picture of {} by {} pixels is larger than {} pixels", width, height, maxPixels);
    image.format = PNG_FORMAT_RGBA;
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    // A negative stride tells the library that the buffer starts with the bottom row. A width of 3
    // gives -12.
    const int bottomUpStride = -width * BYTES_PER_PIXEL;
    if (!png_image_finish_read(&image, nullptr, pixels.data(), bottomUpStride, nullptr))
        throw FormatError("a damaged PNG picture: {}", image.message);
    // Reached only after a full read, so a damaged picture leaves the texture as it was.
    texture.Resize(width, height);
    texture.SetPixels(std::move(pixels));
}

Bytes Png::Encode(const Texture& texture)
{
    Image image;
    image.width = static_cast<png_uint_32>(texture.Width());
    image.height = static_cast<png_uint_32>(texture.Height());
    image.format = PNG_FORMAT_RGBA;
    // An upper limit at first; the write replaces it with the length used, to which the bytes are
    // then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes bytes(size);
    const int bottomUpStride = -texture.Width() * BYTES_PER_PIXEL;
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, texture.Pixels().data(), bottomUpStride, nullptr))
        throw IoError("Cannot encode a picture of {} by {}: {}", texture.Width(), texture.Height(), image.message);
    bytes.resize(size);
    return bytes;
}

} // namespace Engine
