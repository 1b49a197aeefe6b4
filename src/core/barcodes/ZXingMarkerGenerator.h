#pragma once

#include "engine/base/Bytes.h"
#include "engine/math/Vector.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace Veltrix::Ormek {

/// One byte of luminance per pixel, rows from the top.
struct GreyImage {
    int Width = 0;
    int Height = 0;
    Engine::Bytes Pixels;

    uint8_t At(int x, int y) const { return Pixels[static_cast<size_t>(y) * static_cast<size_t>(Width) + x]; }
};

/// The kinds of code a marker can be drawn as.
enum class BarcodeFormat { QRCode, DataMatrix, Aztec, PDF417 };

/// Makes the host's QR marker and the physical positions of its detection points, and draws any text as a code, as
/// the player's own QR code.
class ZXingMarkerGenerator {
public:
    /// A marker's metadata bytes, padded with (length mod 4) bytes of '=', as Base64 text.
    static std::string MarkerText(Engine::ByteView metadataBytes);
    /// The code of that text at the given size: black modules on white.
    static GreyImage Encode(const std::string& text, int width, int height,
                            BarcodeFormat format = BarcodeFormat::QRCode);

    /// The four points in metres on the screen's plane around the code's centre, from screen pixels at the dpi.
    /// Fewer than four points throw an OutOfRangeError.
    static std::array<Engine::Vector3, 4> GetRealWorldPointPositions(Engine::Vector2 center,
                                                                     std::span<const Engine::Vector2> points,
                                                                     float dotsPerInch, float screenWidth);
};

} // namespace Veltrix::Ormek
