#pragma once

#include "engine/object/Event.h"
#include "foundation/tarrow/Timer.h"
#include "ui/kit/UIView.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Tavro {

class UIDeviceCameraController;

/// The kinds of code that the reader knows.
enum class BarcodeFormat {
    Other,
    Aztec,
    Codabar,
    Code39,
    Code93,
    Code128,
    DataBar,
    DataMatrix,
    EAN8,
    EAN13,
    ITF,
    MaxiCode,
    PDF417,
    QRCode,
    UPCA,
    UPCE,
};

struct ScannedBarcode {
    BarcodeFormat Format = BarcodeFormat::Other;
    std::string Text;
};

/// Reads a code of any kind from opaque RGBA pixels, rows from the top; nothing when the picture shows none, when the
/// reader fails on it (with two warnings), or when the pixels are fewer than the size says.
std::optional<ScannedBarcode> DecodeBarcode(std::span<const uint32_t> pixels, int width, int height);

/// Reads codes from the camera's picture every so often while its owner lets it.
class UIBarcodeScanner final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<UIBarcodeScanner>& type);

    bool ShouldScan = true;
    const Ref<UIDeviceCameraController>& CameraController() const { return m_cameraController; }

    Event<BarcodeFormat, const std::string&> OnDidScanCode;

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnCameraReady();

    Ref<UIDeviceCameraController> m_cameraController;
    float m_scanInterval = 0.5f;
    Tarrow::Timer m_scanTimer{Tarrow::TimeScale::Unscaled};
};

} // namespace Tavro
