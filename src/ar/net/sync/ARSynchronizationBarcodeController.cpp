#include "ar/net/sync/ARSynchronizationBarcodeController.h"

#include "ar/net/networking/IARNetworkingManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

using namespace Veltrix::Ormek;

void ARSynchronizationBarcodeController::Describe(TypeBuilder<ARSynchronizationBarcodeController>& type)
{
    type.Inject(&ARSynchronizationBarcodeController::m_networkingManager);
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
