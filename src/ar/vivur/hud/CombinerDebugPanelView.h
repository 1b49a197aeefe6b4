#pragma once

#include "ui/kit/UIView.h"

namespace Engine {
class Slider;
}

namespace Tavro {

class ChromaColorManager;
class CombinerGameStateManager;
class CombinerMinimapView;
class SignalBus;
class UIButton;

/// The developers' panel of the fight: the sky key's three tolerances, the minimap, and a win or a loss at a tap.
/// It slides up from below the screen's edge.
class CombinerDebugPanelView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<CombinerDebugPanelView>& type);

    void ToggleDebugMenu();
    void SetOpen();
    void SetClosed();
    bool IsOpen() const { return m_isOpen; }
    void OnToggleMinimapTapped();
    void OnDebugWinTapped();
    void OnDebugLoseTapped();

protected:
    void OnAwake() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    Ref<UIButton> m_openCloseButton;
    Ref<UIButton> m_debugMinimap;
    Ref<UIButton> m_winButton;
    Ref<UIButton> m_loseButton;
    Ref<Engine::Slider> m_valueBand;
    Ref<Engine::Slider> m_valueBandwidth;
    Ref<Engine::Slider> m_colorBandwidth;
    Ref<CombinerMinimapView> m_minimapView;
    Ref<ChromaColorManager> m_chromaManager;
    Ref<CombinerGameStateManager> m_combatStateMachine;
    Ref<SignalBus> m_signalBus;
    bool m_isOpen = false;
};

} // namespace Tavro
