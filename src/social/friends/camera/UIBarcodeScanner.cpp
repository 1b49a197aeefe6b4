/*
 * Looks for barcodes in a camera's picture at intervals and reports each find through an event.
 * The camera controller's ready event starts the timer; after that OnUpdate waits for the
 * interval, copies the active feed's pixels and passes them to DecodeBarcode. That function wraps
 * the ZXing reader, turns its failures into an empty result and maps its formats to the game's
 * own.
 */
#include "social/friends/camera/UIBarcodeScanner.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "social/api/friends/camera/IDeviceCameras.h"
#include "social/friends/camera/UIDeviceCameraController.h"

#define ZX_USE_UTF8 // text() as UTF-8
#include <ZXing/ReadBarcode.h>

namespace Tavro {

using Self = UIBarcodeScanner;

namespace {

struct FormatName {
    ZXing::BarcodeFormat zxing;
    BarcodeFormat format;
};

const FormatName FORMATS[] = {
    {ZXing::BarcodeFormat::Aztec, BarcodeFormat::Aztec},
    {ZXing::BarcodeFormat::Codabar, BarcodeFormat::Codabar},
    {ZXing::BarcodeFormat::Code39, BarcodeFormat::Code39},
    {ZXing::BarcodeFormat::Code93, BarcodeFormat::Code93},
    {ZXing::BarcodeFormat::Code128, BarcodeFormat::Code128},
    {ZXing::BarcodeFormat::DataBar, BarcodeFormat::DataBar},
    {ZXing::BarcodeFormat::DataMatrix, BarcodeFormat::DataMatrix},
    {ZXing::BarcodeFormat::EAN8, BarcodeFormat::EAN8},
    {ZXing::BarcodeFormat::EAN13, BarcodeFormat::EAN13},
    {ZXing::BarcodeFormat::ITF, BarcodeFormat::ITF},
    {ZXing::BarcodeFormat::MaxiCode, BarcodeFormat::MaxiCode},
    {ZXing::BarcodeFormat::PDF417, BarcodeFormat::PDF417},
    {ZXing::BarcodeFormat::QRCode, BarcodeFormat::QRCode},
    {ZXing::BarcodeFormat::UPCA, BarcodeFormat::UPCA},
    {ZXing::BarcodeFormat::UPCE, BarcodeFormat::UPCE},
};

// ZXing's formats are bit flags, so they cannot be cast to the consecutive values of the game's
// enum. A format missing from the table becomes Other.
BarcodeFormat FormatOf(ZXing::BarcodeFormat format)
{
    for (const FormatName& entry : FORMATS)
        if (entry.zxing == format)
            return entry.format;
    return BarcodeFormat::Other;
}

} // namespace

std::optional<ScannedBarcode> DecodeBarcode(std::span<const uint32_t> pixels, int width, int height)
{
    // The sign tests come first, because a negative size cast to size_t would turn huge. The
    // product is formed in size_t so that it cannot overflow an int: 640 by 480 needs 307200
    // pixels.
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height))
        return std::nullopt;
    // Each pixel is handed over as four bytes, of which RGBX ignores the fourth.
    try {
        // The reader's default options: every format.
        const ZXing::Result result = ZXing::ReadBarcode(
            {reinterpret_cast<const uint8_t*>(pixels.data()), width, height, ZXing::ImageFormat::RGBX},
            ZXing::DecodeHints());
        if (!result.isValid())
            return std::nullopt;
        return ScannedBarcode{.Format = FormatOf(result.format()), .Text = result.text()};
    } catch (const std::exception& error) {
        // The reader throws on some pictures; a camera frame must never end the game, so it shows no code.
        LogWarning("{}", error.what());
        LogWarning("while reading the camera's picture for a code");
        return std::nullopt;
    }
}

void UIBarcodeScanner::Describe(TypeBuilder<UIBarcodeScanner>& type)
{
    type.Field<&Self::m_cameraController>(Optional).Field<&Self::m_scanInterval>();
}

void UIBarcodeScanner::OnAwake()
{
    UIView::OnAwake();
    // A controller set on the field wins; otherwise one on the same scene object is used. With
    // neither, the scanner stays idle.
    if (!m_cameraController)
        m_cameraController = GetSceneObject().GetComponent<UIDeviceCameraController>();
    if (m_cameraController)
        m_cameraController->OnCameraReady += {this, &Self::OnCameraReady};
}

void UIBarcodeScanner::OnDestroy()
{
    if (m_cameraController)
        m_cameraController->OnCameraReady -= {this, &Self::OnCameraReady};
    UIView::OnDestroy();
}

// The first scan comes one interval after the camera is ready, not on its first picture.
void UIBarcodeScanner::OnCameraReady()
{
    m_scanTimer.Start();
}

void UIBarcodeScanner::OnUpdate()
{
    // The timer is left running while ShouldScan is false, so after a pause longer than the
    // interval the next update scans at once.
    if (!ShouldScan || !m_cameraController || !m_cameraController->IsCameraReady())
        return;
    if (!m_scanTimer.IsTiming() || m_scanTimer.Elapsed() < m_scanInterval)
        return;
    m_scanTimer.Stop();
    if (const ICameraFeed* feed = m_cameraController->ActiveCameraFeed()) {
        // A copy: the feed may change its picture while listeners act on the code.
        const std::vector<uint32_t> pixels(feed->Pixels().begin(), feed->Pixels().end());
        if (const std::optional<ScannedBarcode> code = DecodeBarcode(pixels, feed->Width(), feed->Height()))
            OnDidScanCode(code->Format, code->Text);
    }
    // Started again whether or not a code was found; otherwise IsTiming() would stay false and no
    // later update would scan.
    m_scanTimer.Start();
}

} // namespace Tavro
