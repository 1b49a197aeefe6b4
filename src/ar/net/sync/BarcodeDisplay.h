#pragma once

#include "ar/net/marker/MarkerMetadata.h"
#include "ar/net/marker/ZXingBarcodeParser.h"
#include "core/barcodes/ZXingMarkerGenerator.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <array>
#include <optional>

namespace Engine {
class Drawable;
class RawImage;
class Texture;
} // namespace Engine

namespace Veltrix::Ormek {

/// Shows the host's QR marker on the screen, and knows where its four detection points lie in screen pixels.
class BarcodeDisplay : public virtual Object {
public:
    /// The code's centre on the screen and its size, in pixels; without a reader, the QR reader reads the code back.
    BarcodeDisplay(Vector2 center, int width, int height, std::shared_ptr<IMarkerParser> reader = nullptr,
                   BarcodeFormat format = BarcodeFormat::QRCode);
    /// Draws the code in the picture, at the picture's place and size on the screen when the code is made, with the
    /// border and the background, when there are, shown and hidden with it. It starts hidden.
    explicit BarcodeDisplay(Ref<Engine::RawImage> image, Ref<Engine::Drawable> border = nullptr,
                            Ref<Engine::Drawable> background = nullptr);

    /// Makes the code of the metadata and finds its points by reading it back. False, with the error logged and the
    /// old picture kept, when the code cannot be read back.
    bool GenerateBarcode(const MarkerMetadata& metadata, bool show);
    void Show(bool force = false);
    void Hide(bool force = false);

    Vector2 Center() const { return m_center; }
    const std::array<Vector2, 4>& Points() const { return m_points; }
    bool IsShowing() const { return m_isShowing; }
    /// None before the first code. Turned a quarter counter-clockwise from the code as it is encoded.
    const std::optional<GreyImage>& Texture() const { return m_texture; }

private:
    void ShowViews(bool isShowing);

    Vector2 m_center;
    int m_width;
    int m_height;
    std::shared_ptr<IMarkerParser> m_reader;
    BarcodeFormat m_format;
    std::array<Vector2, 4> m_points{};
    std::optional<GreyImage> m_texture;
    bool m_isShowing = false;
    Ref<Engine::RawImage> m_image;
    Ref<Engine::Drawable> m_border;
    Ref<Engine::Drawable> m_background;
    Ref<Engine::Texture> m_imageTexture;
};

} // namespace Veltrix::Ormek
