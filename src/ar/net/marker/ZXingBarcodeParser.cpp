/*
 * Reads one QR code from an image, first as it is and then, if allowed, with its colours inverted.
 * The code's text must be Base64, and its decoded bytes become the marker's data. Each failure
 * gives nullopt, so a caller sees an unreadable code as no marker.
 */
#include "ar/net/marker/ZXingBarcodeParser.h"

#include "engine/base/Encoding.h"
#include "engine/base/Log.h"

#define ZX_USE_UTF8 // text() as UTF-8
#include <ZXing/ReadBarcode.h>

namespace Veltrix::Ormek {

namespace {

constexpr size_t MARKER_POINT_COUNT = 4;
// Leaves out the top byte, which is alpha in a little-endian RGBA pixel.
constexpr uint32_t COLOUR_BITS = 0x00FFFFFF;

} // namespace

ZXingBarcodeParser::ZXingBarcodeParser(const MarkerScannerSettings& settings)
    : m_autoRotate(settings.ParserAutoRotate)
    , m_tryInverted(settings.ParserTryInverted)
    , m_tryHarder(settings.ParserTryHarder)
{
}

std::optional<ParserResult> ZXingBarcodeParser::Decode(std::span<const uint32_t> pixels, int width, int height)
{
    // Multiplied as size_t, since a product of two large ints could overflow. An image of 640 by
    // 480 needs at least 307200 pixels; more are allowed and ignored.
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) {
        Engine::LogInfo("An image of {} pixels cannot be {} by {}", pixels.size(), width, height);
        return std::nullopt;
    }
    const ZXing::DecodeHints hints = ZXing::DecodeHints()
                                         .setFormats(ZXing::BarcodeFormat::QRCode)
                                         .setTryRotate(m_autoRotate)
                                         .setTryHarder(m_tryHarder);
    const auto read = [&](const uint32_t* data) {
        return ZXing::ReadBarcode({reinterpret_cast<const uint8_t*>(data), width, height, ZXing::ImageFormat::RGBX},
                                  hints);
    };
    ZXing::Result result = read(pixels.data());
    if (!result.isValid() && m_tryInverted) {
        // The caller's pixels are read-only, so a copy is inverted. The buffer is a member to
        // reuse its memory, which means that one parser must not decode on two threads at once.
        m_inverted.assign(pixels.begin(), pixels.end());
        // Opaque black 0xFF000000 becomes opaque white 0xFFFFFFFF.
        for (uint32_t& pixel : m_inverted)
            pixel ^= COLOUR_BITS;
        result = read(m_inverted.data());
    }
    if (!result.isValid())
        return std::nullopt;

    std::optional<Engine::Bytes> data = Engine::Encoding::FromBase64(result.text());
    if (!data) {
        Engine::LogInfo("The code's text is not Base64: {}", result.text());
        return std::nullopt;
    }
    const ZXing::Position& position = result.position();
    if (position.size() < MARKER_POINT_COUNT) {
        Engine::LogInfo("The code has {} points, not {}", position.size(), MARKER_POINT_COUNT);
        return std::nullopt;
    }
    // ARCamera and Timestamp keep their defaults, as the parser sees only pixels.
    ParserResult parsed;
    parsed.Data = std::move(*data);
    for (size_t index = 0; index < MARKER_POINT_COUNT; ++index)
        parsed.DetectedPoints.push_back({static_cast<float>(position[index].x), static_cast<float>(position[index].y)});
    return parsed;
}

} // namespace Veltrix::Ormek
