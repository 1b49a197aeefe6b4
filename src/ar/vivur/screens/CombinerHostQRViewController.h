#pragma once

#include "ar/net/marker/MarkerMetadata.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

#include <memory>

namespace Engine {
class RawImage;
} // namespace Engine

namespace Nerin {
class UITextView;
class UIView;
} // namespace Nerin

namespace Veltrix::Ormek {
class BarcodeDisplay;
}

namespace Tavro {

class CombinerGameStateManager;
class CombinerInteractionManager;
class IARNetworkingManager;
class UIButton;
struct ARDidAddPeerSignal;
struct ARDidRemovePeerSignal;
struct ARPeerStateDidUpdateSignal;

/// The host's marker on its screen, for the others to scan, with how many of them are ready; Start goes on to the
/// turret's placement whatever the count.
class CombinerHostQRViewController final : public UIViewController,
                                           public ISignalListener<ARDidAddPeerSignal>,
                                           public ISignalListener<ARDidRemovePeerSignal>,
                                           public ISignalListener<ARPeerStateDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<CombinerHostQRViewController>& type);

    /// Draws the marker's code and tells the networking where its points lie in the room.
    void Prepare(const Veltrix::Ormek::MarkerMetadata& metadata);
    void OnSignalFired(const ARDidAddPeerSignal& signal) override;
    void OnSignalFired(const ARDidRemovePeerSignal& signal) override;
    void OnSignalFired(const ARPeerStateDidUpdateSignal& signal) override;

    /// The code as the screen shows it; none before Prepare.
    const std::shared_ptr<Veltrix::Ormek::BarcodeDisplay>& CodeDisplay() const { return m_codeDisplay; }

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

private:
    void UpdatePeerCount();
    void OnStartTapped();

    Ref<UIButton> m_hostStartButton;
    Ref<Nerin::UITextView> m_peerCountTextView;
    Ref<Engine::RawImage> m_barcodeDisplay;
    Ref<Nerin::UIView> m_peerCountGroup;
    Ref<IARNetworkingManager> m_networkingManager;
    Ref<CombinerInteractionManager> m_interactionManager;
    Ref<CombinerGameStateManager> m_combinerStateManager;
    std::shared_ptr<Veltrix::Ormek::BarcodeDisplay> m_codeDisplay;
};

} // namespace Tavro
