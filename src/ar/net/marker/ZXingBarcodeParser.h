#pragma once

#include "engine/base/Bytes.h"
#include "engine/math/Vector.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Veltrix::Ormek {

class IARCamera;

/// How a marker scanner grabs and decodes camera images.
struct MarkerScannerSettings {
    bool ScannerBackgroundThread = true;
    int ScannerDelayFrameMin = 3;
    float ScannerDecodeInterval = 0.1f; ///< seconds
    bool ParserAutoRotate = true;
    bool ParserTryInverted = true;
    bool ParserTryHarder = false;
};

/// One decoded marker: its payload, its detection points in image pixels, and the image's camera and time.
struct ParserResult {
    Engine::Bytes Data;
    std::vector<Engine::Vector2> DetectedPoints;
    std::shared_ptr<const IARCamera> ARCamera;
    double Timestamp = 0;
};

/// Finds a marker in an image of opaque RGBA pixels.
class IMarkerParser {
public:
    virtual ~IMarkerParser() = default;
    /// Nothing when the image shows no marker.
    virtual std::optional<ParserResult> Decode(std::span<const uint32_t> pixels, int width, int height) = 0;
};

/// Reads QR codes whose text is Base64; any other code counts as none.
class ZXingBarcodeParser final : public IMarkerParser {
public:
    explicit ZXingBarcodeParser(const MarkerScannerSettings& settings = {});

    std::optional<ParserResult> Decode(std::span<const uint32_t> pixels, int width, int height) override;

private:
    bool m_autoRotate;
    bool m_tryInverted;
    bool m_tryHarder;
    std::vector<uint32_t> m_inverted;
};

} // namespace Veltrix::Ormek
