/*
 * Turns marker metadata into a code picture, proves it readable by decoding it again, and keeps
 * the decoded points as screen positions. GenerateBarcode has to succeed before Show does
 * anything, since Show looks for the stored picture. With a scene picture, the code is sized from
 * the current layout and copied into a texture; without one, the caller's centre and size are used
 * and the grey picture is just kept. Show and Hide switch the picture, border and background
 * together and track this in one flag.
 */
#include "ar/net/sync/BarcodeDisplay.h"

#include "engine/base/Log.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/RawImage.h"

#include <cmath>

namespace Veltrix::Ormek {

namespace {

constexpr uint32_t OPAQUE = 0xFF000000;

/// The picture turned a quarter counter-clockwise: the column on the right becomes the top row.
GreyImage RotatedCounterClockwise(const GreyImage& image)
{
    // Width and height swap. A pixel at (x, y) lands in row Width - 1 - x, column y: in a picture
    // 3 wide and 2 high, (2, 0) goes to index 0 and (0, 1) to index 2 * 2 + 1 = 5.
    GreyImage turned{image.Height, image.Width, Engine::Bytes(image.Pixels.size())};
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x)
            turned.Pixels[static_cast<size_t>(image.Width - 1 - x) * static_cast<size_t>(turned.Width) + y] =
                image.At(x, y);
    }
    return turned;
}

/// The side of the square code that the picture holds, in screen pixels.
int SideOf(const Engine::RawImage& image)
{
    const Rect onScreen = Engine::RectTransform::Of(image).ScreenRect();
    // The shorter side is taken so the square fits: 300.6 by 280.4 gives 280. The floor of 1 keeps
    // a collapsed layout from asking for an empty code.
    return std::max(1, static_cast<int>(std::lround(std::min(onScreen.width, onScreen.height))));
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

BarcodeDisplay::BarcodeDisplay(Ref<Engine::RawImage> image, Ref<Engine::Drawable> border,
                               Ref<Engine::Drawable> background)
    : BarcodeDisplay({}, 0, 0)
{
    // The size passed on above is 0 by 0 because GenerateBarcode measures the picture each time.
    m_image = std::move(image);
    m_border = std::move(border);
    m_background = std::move(background);
    // Hide() would return early here, as m_isShowing already starts false, so the views are
    // switched off directly.
    ShowViews(false);
}

bool BarcodeDisplay::GenerateBarcode(const MarkerMetadata& metadata, bool show)
{
    // The code fills its picture as the picture is laid out now.
    if (m_image) {
        m_center = Engine::RectTransform::Of(*m_image).ScreenRect().Center();
        m_width = m_height = SideOf(*m_image);
    }
    GreyImage code = RotatedCounterClockwise(ZXingMarkerGenerator::Encode(
        ZXingMarkerGenerator::MarkerText(metadata.Serialize()), m_width, m_height, m_format));
    // The reader takes packed colour, so each grey value is repeated in three channels under full
    // alpha: 0x80 becomes 0xFF808080.
    std::vector<uint32_t> pixels;
    pixels.reserve(code.Pixels.size());
    for (const uint8_t y : code.Pixels)
        pixels.push_back(OPAQUE | uint32_t{y} << 16 | uint32_t{y} << 8 | y);
    const std::optional<ParserResult> read = m_reader->Decode(pixels, code.Width, code.Height);
    if (!read) {
        LogError("Error trying to generate barcode texture.");
        // Leaving here keeps the previous points, picture and texture, and the code stays shown or
        // hidden as it was.
        return false;
    }
    // Decoded points count from the picture's corner, so half the size is taken off the centre
    // first: centre 500, width 200 and a point at 30 give 500 - 100 + 30 = 430.
    for (size_t index = 0; index < m_points.size(); ++index)
        m_points[index] = {m_center.x - static_cast<float>(m_width / 2) + read->DetectedPoints[index].x,
                           m_center.y - static_cast<float>(m_height / 2) + read->DetectedPoints[index].y};
    m_texture = std::move(code);
    if (m_image) {
        const GreyImage& picture = *m_texture;
        if (!m_imageTexture)
            m_imageTexture = Engine::CreateAsset<Engine::Texture>(picture.Width, picture.Height);
        else
            m_imageTexture->Resize(picture.Width, picture.Height);
        // Point filtering keeps the edges between dark and light squares sharp when the picture is
        // scaled.
        m_imageTexture->filter = Engine::TextureFilter::Point;
        std::vector<Color32> texels(static_cast<size_t>(picture.Width) * static_cast<size_t>(picture.Height));
        // The picture's rows run from the top, the texture's from the bottom.
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                const uint8_t grey = picture.At(x, picture.Height - 1 - y);
                texels[static_cast<size_t>(y) * static_cast<size_t>(picture.Width) + x] = {grey, grey, grey, 255};
            }
        }
        m_imageTexture->SetPixels(std::move(texels));
        m_image->SetTexture(m_imageTexture);
    }
    // A false value does not hide a code that is already showing; it merely leaves the visibility
    // alone.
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
    // Forcing applies the state to the views again even when the flag already agrees, for views
    // that were switched elsewhere.
    if (m_isShowing && !force)
        return;
    m_isShowing = true;
    ShowViews(true);
}

void BarcodeDisplay::Hide(bool force)
{
    if (!m_isShowing && !force)
        return;
    m_isShowing = false;
    ShowViews(false);
}

void BarcodeDisplay::ShowViews(bool isShowing)
{
    for (const Ref<Engine::Drawable>& view : {Ref<Engine::Drawable>(m_image), m_border, m_background}) {
        if (view)
            view->SetEnabled(isShowing);
    }
}

} // namespace Veltrix::Ormek
