#pragma once

#include "ar/net/sync/ARSynchronization.h"
#include "ar/net/sync/BarcodeDisplay.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"
#include "foundation/tarrow/values/Range.h"

namespace Engine {
class Drawable;
class RawImage;
} // namespace Engine

namespace Tavro {

class IGyroscope;

/// The host's view of its marker: makes the code when the marker metadata comes, and hands the physical positions of
/// its points to the networking for alignment. It shows the code only while the phone is held up to be filmed. The
/// code is drawn in the scene's picture for it, within its border and over its background, unless a display is given.
class ARSynchronizationBarcodeController final : public Component,
                                                 public ISignalListener<ARDidGenerateMarkerMetadataSignal> {
public:
    static void Describe(TypeBuilder<ARSynchronizationBarcodeController>& type);

    /// The display it draws into, with the screen's dots per inch and width in pixels.
    void SetDisplay(std::shared_ptr<Veltrix::Ormek::BarcodeDisplay> display, float dotsPerInch, float screenWidth);
    /// None until a display is given, or until the view starts over the scene's picture.
    const std::shared_ptr<Veltrix::Ormek::BarcodeDisplay>& Display() const { return m_display; }
    void OnSignalFired(const ARDidGenerateMarkerMetadataSignal& signal) override;
    bool HasGeneratedMarker() const { return m_hasGeneratedMarker; }

    /// The phone's pitch in degrees (0 to 360) for the gyroscope's attitude: upright is 90.
    static float PitchOf(Engine::Quaternion attitude);
    /// Once a marker has been made, shows it while the phone is held upright, within the pitch range, and hides it
    /// otherwise.
    void UpdateAttitude(Engine::Quaternion attitude);
    float GyroUpdateInterval() const { return m_gyroUpdateInterval; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    IGyroscope* m_gyroscope = nullptr; ///< none on a phone without one
    Ref<IARNetworkingManager> m_networkingManager;
    std::shared_ptr<Veltrix::Ormek::BarcodeDisplay> m_display;
    Ref<Engine::RawImage> m_codeImage;
    Ref<Engine::Drawable> m_codeBorder;
    Ref<Engine::Drawable> m_codeBackground;
    float m_gyroUpdateInterval = 0.0167f; ///< seconds
    Tarrow::Range m_validGyroscopePitchAngleRange{75, 90};
    float m_dotsPerInch = 0;
    float m_screenWidth = 0;
    bool m_hasGeneratedMarker = false;
};

} // namespace Tavro
