/*
 * Turns marker metadata into text, text into a greyscale code image, and detected screen points
 * into metres. The three steps are static and share no state, so the caller carries each result on
 * to the next.
 */
#include "core/barcodes/ZXingMarkerGenerator.h"

#include "engine/base/Encoding.h"
#include "engine/base/Error.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <cmath>

namespace Veltrix::Ormek {

namespace {

constexpr uint8_t PADDING_BYTE = 0x3D;
constexpr float METRES_PER_INCH = 0.0254f;
constexpr size_t MARKER_POINT_COUNT = 4;

} // namespace

std::string ZXingMarkerGenerator::MarkerText(Engine::ByteView metadataBytes)
{
    Engine::Bytes bytes(metadataBytes.begin(), metadataBytes.end());
    // The count is the remainder itself, not what is lacking to a multiple of 4: 5 bytes become 6,
    // 6 become 8 and 7 become 10.
    bytes.insert(bytes.end(), bytes.size() % 4, PADDING_BYTE);
    return Engine::Encoding::ToBase64(bytes);
}

namespace {

ZXing::BarcodeFormat ToZXing(BarcodeFormat format)
{
    switch (format) {
    case BarcodeFormat::DataMatrix:
        return ZXing::BarcodeFormat::DataMatrix;
    case BarcodeFormat::Aztec:
        return ZXing::BarcodeFormat::Aztec;
    case BarcodeFormat::PDF417:
        return ZXing::BarcodeFormat::PDF417;
    case BarcodeFormat::QRCode:
        break;
    }
    // QRCode arrives here through its break, and so does any value outside the enumeration.
    return ZXing::BarcodeFormat::QRCode;
}

} // namespace

GreyImage ZXingMarkerGenerator::Encode(const std::string& text, int width, int height, BarcodeFormat format)
{
    if (width <= 0 || height <= 0)
        throw Engine::ArgumentError("A marker of {} by {} pixels", width, height);
    const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ToZXing(format)).encode(text, width, height);
    // The size comes from the matrix rather than from the request, so the buffer and the loops fit
    // whatever the writer returned.
    GreyImage image{matrix.width(), matrix.height(), {}};
    image.Pixels.resize(static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height));
    for (int y = 0; y < image.Height; ++y) {
        // Set modules become 0 (black). The cast comes before the multiplication so that a large
        // image does not overflow int; in a row of 200, pixel (3, 2) has index 403.
        for (int x = 0; x < image.Width; ++x)
            image.Pixels[static_cast<size_t>(y) * static_cast<size_t>(image.Width) + x] = matrix.get(x, y) ? 0 : 255;
    }
    return image;
}

std::array<Engine::Vector3, 4> ZXingMarkerGenerator::GetRealWorldPointPositions(Engine::Vector2 center,
                                                                                std::span<const Engine::Vector2> points,
                                                                                float dotsPerInch, float screenWidth)
{
    // The highest index read below is 3, so a shorter list has to be turned away first.
    if (points.size() < MARKER_POINT_COUNT)
        throw Engine::OutOfRangeError("Index {} is outside a list of {}", MARKER_POINT_COUNT - 1, points.size());
    // The screen width cancels out, leaving 0.0254 / dotsPerInch. At 400 dpi a pixel is 0.0000635
    // m, so a point 100 pixels from the centre lies at 0.00635 m.
    const float metresPerPixel = (screenWidth / dotsPerInch) * METRES_PER_INCH / screenWidth;
    const float a = std::abs(points[0].x - center.x) * metresPerPixel;
    const float b = std::abs(points[3].x - center.x) * metresPerPixel;
    // The marker is taken as square and upright: the first point's horizontal distance gives three
    // corners, and the points at index 1 and 2 are counted but not read. The fourth has its own
    // distance, b.
    return {{{-a, a, 0}, {-a, -a, 0}, {a, -a, 0}, {b, b, 0}}};
}

} // namespace Veltrix::Ormek
