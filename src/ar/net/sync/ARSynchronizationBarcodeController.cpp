#include "ar/net/sync/ARSynchronizationBarcodeController.h"

#include "ar/api/net/networking/IARNetworkingManager.h"
#include "ar/api/net/sync/IGyroscope.h"
#include "engine/input/Screen.h"
#include "engine/ports/Ports.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/RawImage.h"

namespace Tavro {

using namespace Veltrix::Ormek;

void ARSynchronizationBarcodeController::Describe(TypeBuilder<ARSynchronizationBarcodeController>& type)
{
    using Self = ARSynchronizationBarcodeController;
    type.Field<&Self::m_gyroUpdateInterval>(Optional)
        .Field<&Self::m_validGyroscopePitchAngleRange>(Optional)
        .Field<&Self::m_codeImage>(Optional)
        .Field<&Self::m_codeBorder>(Optional)
        .Field<&Self::m_codeBackground>(Optional)
        .Inject(&Self::m_networkingManager);
}

void ARSynchronizationBarcodeController::OnStart()
{
    // The scene's picture stands hidden until there is a code to show in it.
    if (!m_display && m_codeImage)
        SetDisplay(std::make_shared<BarcodeDisplay>(m_codeImage, m_codeBorder, m_codeBackground), Screen::Dpi(),
                   static_cast<float>(Screen::Width()));
    m_gyroscope = Engine::Ports::Find<IGyroscope>();
    if (!m_gyroscope)
        return;
    m_gyroscope->SetEnabled(true);
    m_gyroscope->SetUpdateInterval(m_gyroUpdateInterval);
}

void ARSynchronizationBarcodeController::OnUpdate()
{
    // Without a gyroscope the phone's tilt is unknown, and the code stays as it was made.
    if (m_gyroscope)
        UpdateAttitude(m_gyroscope->Attitude());
}

void ARSynchronizationBarcodeController::SetDisplay(std::shared_ptr<BarcodeDisplay> display, float dotsPerInch,
                                                    float screenWidth)
{
    m_display = std::move(display);
    m_dotsPerInch = dotsPerInch;
    m_screenWidth = screenWidth;
}

void ARSynchronizationBarcodeController::OnSignalFired(const ARDidGenerateMarkerMetadataSignal& signal)
{
    if (!m_display)
        return;
    // Points of an earlier code, or of none, would align the joining phones to a marker that is not on the screen.
    if (!m_display->GenerateBarcode(signal.Metadata, true))
        return;
    const auto positions = ZXingMarkerGenerator::GetRealWorldPointPositions(m_display->Center(), m_display->Points(),
                                                                            m_dotsPerInch, m_screenWidth);
    m_networkingManager->ProvideForMarkerScanning(positions);
    m_hasGeneratedMarker = true;
}

} // namespace Tavro

namespace Tavro {

float ARSynchronizationBarcodeController::PitchOf(Quaternion attitude)
{
    // From the gyroscope's right-handed frame to the engine's, then turned to face out of the screen.
    const Quaternion device = Quaternion{0.5f, 0.5f, -0.5f, 0.5f} * attitude * Quaternion{0, 0, 1, 0};
    return device.ToEuler().x;
}

void ARSynchronizationBarcodeController::UpdateAttitude(Quaternion attitude)
{
    if (!m_hasGeneratedMarker || !m_display)
        return;
    if (m_validGyroscopePitchAngleRange.Contains(PitchOf(attitude)))
        m_display->Show();
    else
        m_display->Hide();
}

} // namespace Tavro
