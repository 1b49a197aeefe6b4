/*
 * Wires a debug panel's buttons and sliders to the fight. The sliders and the colour manager are
 * tied both ways: a moved slider calls the manager's setter, and OnLateUpdate copies the manager's
 * values back. The win and lose buttons only fire signals, and the minimap button toggles that
 * view. OnAwake adds the handlers and OnDestroy removes the same ones.
 */
#include "ar/vivur/hud/CombinerDebugPanelView.h"

#include "ar/api/CombinerSignals.h"
#include "ar/vivur/CombinerGameStateManager.h"
#include "ar/vivur/input/ChromaColorManager.h"
#include "ar/vivur/minimap/CombinerMinimapView.h"
#include "engine/math/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Slider.h"
#include "signals/SignalBus.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

void CombinerDebugPanelView::Describe(TypeBuilder<CombinerDebugPanelView>& type)
{
    using Self = CombinerDebugPanelView;
    type.Field<&Self::m_openCloseButton>()
        .Field<&Self::m_debugMinimap>()
        .Field<&Self::m_winButton>()
        .Field<&Self::m_loseButton>()
        .Field<&Self::m_valueBand>()
        .Field<&Self::m_valueBandwidth>()
        .Field<&Self::m_colorBandwidth>()
        .Field<&Self::m_minimapView>(Optional)
        .Inject(&Self::m_chromaManager, Optional)
        .Inject(&Self::m_combatStateMachine, Optional)
        .Inject(&Self::m_signalBus, Optional);
}

void CombinerDebugPanelView::OnAwake()
{
    Nerin::UIView::OnAwake();
    // Puts the panel's position and m_isOpen in agreement before the first tap can toggle them.
    SetClosed();
    m_openCloseButton->OnTap() += {this, &CombinerDebugPanelView::ToggleDebugMenu};
    // Without the manager the sliders stay unbound, while the buttons still work.
    if (m_chromaManager) {
        m_valueBand->ValueChanged += {m_chromaManager, &ChromaColorManager::SetValueBand};
        m_valueBandwidth->ValueChanged += {m_chromaManager, &ChromaColorManager::SetValueBandwidth};
        m_colorBandwidth->ValueChanged += {m_chromaManager, &ChromaColorManager::SetColorBandwidth};
    }
    m_winButton->OnTap() += {this, &CombinerDebugPanelView::OnDebugWinTapped};
    m_loseButton->OnTap() += {this, &CombinerDebugPanelView::OnDebugLoseTapped};
    m_debugMinimap->OnTap() += {this, &CombinerDebugPanelView::OnToggleMinimapTapped};
    // The button starts inactive, so the panel can't be opened by a tap until the button is
    // activated.
    m_openCloseButton->GetSceneObject().SetActive(false);
}

void CombinerDebugPanelView::OnDestroy()
{
    m_openCloseButton->OnTap() -= {this, &CombinerDebugPanelView::ToggleDebugMenu};
    // Tests the manager as OnAwake does, so the three slider handlers are removed under the same
    // condition as they were added.
    if (m_chromaManager) {
        m_valueBand->ValueChanged -= {m_chromaManager, &ChromaColorManager::SetValueBand};
        m_valueBandwidth->ValueChanged -= {m_chromaManager, &ChromaColorManager::SetValueBandwidth};
        m_colorBandwidth->ValueChanged -= {m_chromaManager, &ChromaColorManager::SetColorBandwidth};
    }
    m_winButton->OnTap() -= {this, &CombinerDebugPanelView::OnDebugWinTapped};
    m_loseButton->OnTap() -= {this, &CombinerDebugPanelView::OnDebugLoseTapped};
    m_debugMinimap->OnTap() -= {this, &CombinerDebugPanelView::OnToggleMinimapTapped};
}

void CombinerDebugPanelView::OnLateUpdate()
{
    if (!m_chromaManager)
        return;
    // Writes only a value that really differs, so a slider already in step isn't set again each
    // frame and tiny float differences don't count.
    const auto copy = [](Engine::Slider& slider, float value) {
        if (!Math::Approximately(slider.Value(), value))
            slider.SetValue(value);
    };
    // The manager's values win: a slider that disagrees with them by late update is moved back to
    // them.
    copy(*m_valueBand, m_chromaManager->ValueBand());
    copy(*m_valueBandwidth, m_chromaManager->ValueBandwidth());
    copy(*m_colorBandwidth, m_chromaManager->ColorBandwidth());
}

void CombinerDebugPanelView::ToggleDebugMenu()
{
    if (m_isOpen)
        SetClosed();
    else
        SetOpen();
}

void CombinerDebugPanelView::SetOpen()
{
    RectTransform& rect = GetRectTransform();
    // Open means shifted by the panel's own height: a panel 300 high moves to y 300, and SetClosed
    // brings it back to 0. The height is read at each opening, so a resized panel still moves by
    // its full height.
    rect.SetAnchoredPosition({0, rect.Size().y});
    m_isOpen = true;
}

void CombinerDebugPanelView::SetClosed()
{
    GetRectTransform().SetAnchoredPosition({0, 0});
    m_isOpen = false;
}

void CombinerDebugPanelView::OnToggleMinimapTapped()
{
    if (!m_minimapView)
        return;
    // Asks the view itself rather than a flag of its own, so the toggle stays right when the
    // minimap is shown or hidden from elsewhere.
    if (m_minimapView->Hidden())
        m_minimapView->Show();
    else
        m_minimapView->Hide();
}

void CombinerDebugPanelView::OnDebugWinTapped()
{
    // The panel changes no game state itself; the outcome depends on who listens. Without a bus
    // the tap does nothing, and the lose button works the same way.
    if (m_signalBus)
        m_signalBus->Fire(VivurCombatPlayersDidWinSignal{});
}

void CombinerDebugPanelView::OnDebugLoseTapped()
{
    if (m_signalBus)
        m_signalBus->Fire(VivurCombatPlayersDidLoseSignal{});
}

} // namespace Tavro
