#include "ar/net/sync/BarcodeDisplay.h"

#include "engine/base/Log.h"

namespace Veltrix::Ormek {

namespace {

constexpr uint32_t OPAQUE = 0xFF000000;

/// The picture turned a quarter counter-clockwise: the column on the right becomes the top row.
GreyImage RotatedCounterClockwise(const GreyImage& image)
{
    GreyImage turned{image.Height, image.Width, Engine::Bytes(image.Pixels.size())};
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x)
            turned.Pixels[static_cast<size_t>(image.Width - 1 - x) * static_cast<size_t>(turned.Width) + y] =
                image.At(x, y);
    }
    return turned;
}

} // namespace

BarcodeDisplay::BarcodeDisplay(Vector2 center, int width, int height, std::shared_ptr<IMarkerParser> reader,
                               BarcodeFormat format)
    : m_center(center)
    , m_width(width)
    , m_height(height)
    , m_reader(reader ? std::move(reader) : std::make_shared<ZXingBarcodeParser>())
    , m_format(format)
{
}

bool BarcodeDisplay::GenerateBarcode(const MarkerMetadata& metadata, bool show)
{
    GreyImage code = RotatedCounterClockwise(
        ZXingMarkerGenerator::Encode(ZXingMarkerGenerator::MarkerText(metadata), m_width, m_height, m_format));
    std::vector<uint32_t> pixels;
    pixels.reserve(code.Pixels.size());
    for (const uint8_t y : code.Pixels)
        pixels.push_back(OPAQUE | uint32_t{y} << 16 | uint32_t{y} << 8 | y);
    const std::optional<ParserResult> read = m_reader->Decode(pixels, code.Width, code.Height);
    if (!read) {
        LogError("Error trying to generate barcode texture.");
        return false;
    }
    for (size_t index = 0; index < m_points.size(); ++index)
        m_points[index] = {m_center.x - static_cast<float>(m_width / 2) + read->DetectedPoints[index].x,
                           m_center.y - static_cast<float>(m_height / 2) + read->DetectedPoints[index].y};
    m_texture = std::move(code);
    if (show)
        Show();
    return true;
}

void BarcodeDisplay::Show(bool force)
{
    if (!m_texture) {
        LogError("Must generate the barcode before showing.");
        return;
    }
    if (m_isShowing && !force)
        return;
    m_isShowing = true;
}

void BarcodeDisplay::Hide(bool force)
{
    if (m_isShowing || force)
        m_isShowing = false;
}

} // namespace Veltrix::Ormek
