#pragma once

#include "engine/object/Callback.h"
#include "engine/scene/Component.h"
#include "ui/choice/ChoiceInterfaceView.h"

namespace Engine {
class Animator;
class Canvas;
class ParticleSystem;
} // namespace Engine

namespace Tavro {

class FTUEManager;
class IPlayerManager;
class UIButton;

/// On the fight's screen during the first tutorial fight: hides the move choices while the tutorial talks, lets
/// through one swipe at a time with its hint, and raises a display above a dark scrim.
class FTUECombatViewController final : public Component {
public:
    using Option = ChoiceInterfaceView::Option;

    static void Describe(TypeBuilder<FTUECombatViewController>& type);

    void ToggleHidden(bool isHidden);
    /// Every swipe off and disabled, and the choices hidden.
    void LockOptions();
    /// Only that swipe is enabled; any value but the four directions changes nothing.
    void IsolateMove(Option option);
    void SetOptionIsDisabled(Option option, bool isDisabled);
    void ToggleSwipeRightHighlight(bool isActive);
    void ToggleSwipeLeftHighlight(bool isActive);
    void ToggleSwipeHighlight(bool isActive);
    void ToggleEnergyHighlight(bool isActive);
    void ToggleHealthHighlight(bool isActive);
    void HighlightNone();
    void ToggleFleeButton(bool isActive);

    void AddFleeHandler(Callback<> handler);
    void RemoveFleeHandler(Callback<> handler);

    bool IsHidden() const { return m_isHidden; }

protected:
    void OnAwake() override;

private:
    void Highlight(const Ref<Canvas>& canvas, int32_t& cachedOrder, bool isActive, bool showsScrim);
    static void Play(const Ref<ParticleSystem>& effect, bool isPlaying);

    Ref<Canvas> m_scrimCanvas;
    Ref<Canvas> m_energyCanvas;
    Ref<Canvas> m_healthCanvas;
    Ref<SceneObject> m_swipeHighlight;
    Ref<Animator> m_swipeHighlightAnimator;
    Ref<UIButton> m_fleeButton;
    Ref<ParticleSystem> m_swipeRightGlowParticles;
    Ref<ParticleSystem> m_swipeLeftGlowParticles;
    Ref<ParticleSystem> m_swipeRightArrowParticles;
    Ref<ParticleSystem> m_swipeLeftArrowParticles;
    Ref<ChoiceInterfaceView> m_choiceInterfaceView;
    Ref<SceneObject> m_playerUltInfoButton;
    Ref<SceneObject> m_npcUltInfoButton;
    Ref<SceneObject> m_playerUltButton;
    Ref<SceneObject> m_npcUltButton;
    std::string m_swipeRightTrigger = "SwipeRight";
    std::string m_swipeLeftTrigger = "SwipeLeft";

    int32_t m_cachedEnergySortingOrder = -1;
    int32_t m_cachedHealthSortingOrder = -1;
    bool m_isHidden = false;

    Ref<FTUEManager> m_ftueManager;
    Ref<IPlayerManager> m_playerManager;
};

} // namespace Tavro
