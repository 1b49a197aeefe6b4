/*
 * Steers the fight's choice view and the hints around it. OnAwake hides the choices and the flee
 * button if the tutorial is active. For each move the combat tutorial then shows the choices,
 * isolates one direction and turns on its highlight, and calls LockOptions once the move is made.
 * The two swipe highlights share one highlight object, and turning one on stops the other's
 * particles. The energy and health displays are raised by changing their canvas order relative to
 * the scrim.
 */
#include "flows/ftue/combat/FTUECombatViewController.h"

#include "account/api/player/IPlayerManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "flows/ftue/FTUEManager.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

using Self = FTUECombatViewController;

namespace {

constexpr Self::Option DIRECTIONS[] = {Self::Option::Right, Self::Option::Left, Self::Option::Down, Self::Option::Up};

} // namespace

void FTUECombatViewController::Describe(TypeBuilder<FTUECombatViewController>& type)
{
    // The choice view is the one required field and is used without a check; the optional scene
    // references are tested for null before use.
    type.Field<&Self::m_scrimCanvas>(Optional)
        .Field<&Self::m_energyCanvas>(Optional)
        .Field<&Self::m_healthCanvas>(Optional)
        .Field<&Self::m_swipeHighlight>(Optional)
        .Field<&Self::m_swipeHighlightAnimator>(Optional)
        .Field<&Self::m_fleeButton>(Optional)
        .Field<&Self::m_swipeRightGlowParticles>(Optional)
        .Field<&Self::m_swipeLeftGlowParticles>(Optional)
        .Field<&Self::m_swipeRightArrowParticles>(Optional)
        .Field<&Self::m_swipeLeftArrowParticles>(Optional)
        .Field<&Self::m_choiceInterfaceView>()
        .Field<&Self::m_playerUltInfoButton>(Optional)
        .Field<&Self::m_npcUltInfoButton>(Optional)
        .Field<&Self::m_playerUltButton>(Optional)
        .Field<&Self::m_npcUltButton>(Optional)
        .Field<&Self::m_swipeRightTrigger>(Optional)
        .Field<&Self::m_swipeLeftTrigger>(Optional)
        .Inject(&Self::m_ftueManager, Optional)
        .Inject(&Self::m_playerManager);
}

void FTUECombatViewController::OnAwake()
{
    // Without an active tutorial the screen keeps its buttons and choices as they were.
    if (!m_playerManager->IsLoggedIn() || !m_ftueManager || !m_ftueManager->FTUEIsActive())
        return;
    for (const Ref<SceneObject>& button :
         {m_playerUltInfoButton, m_npcUltInfoButton, m_playerUltButton, m_npcUltButton})
        if (button)
            button->SetActive(false);
    ToggleHidden(true);
    ToggleFleeButton(false);
}

void FTUECombatViewController::ToggleHidden(bool isHidden)
{
    // Repeated calls are skipped, so Hide and Show run only on a change. As m_isHidden starts
    // false, the first call with an effect is a hide.
    if (isHidden == m_isHidden)
        return;
    m_isHidden = isHidden;
    if (isHidden) {
        m_choiceInterfaceView->Hide();
        m_choiceInterfaceView->SetInteractable(false);
    } else {
        m_choiceInterfaceView->Show();
        m_choiceInterfaceView->SetInteractable(true);
    }
}

void FTUECombatViewController::LockOptions()
{
    ToggleSwipeRightHighlight(false);
    ToggleSwipeLeftHighlight(false);
    // ToggleHidden does not undo this, so offering a move again takes IsolateMove as well as
    // showing the choices.
    for (const Option option : DIRECTIONS)
        SetOptionIsDisabled(option, true);
    ToggleHidden(true);
}

void FTUECombatViewController::IsolateMove(Option option)
{
    // Without this test a value outside the four would differ from each of them, and the loop
    // below would disable every swipe.
    if (std::ranges::find(DIRECTIONS, option) == std::end(DIRECTIONS))
        return;
    // For Right, this enables Right and disables Left, Down and Up, whatever was set before.
    for (const Option each : DIRECTIONS)
        SetOptionIsDisabled(each, each != option);
}

void FTUECombatViewController::SetOptionIsDisabled(Option option, bool isDisabled)
{
    m_choiceInterfaceView->SetOptionDisabled(option, isDisabled);
}

void FTUECombatViewController::Play(const Ref<ParticleSystem>& effect, bool isPlaying)
{
    if (!effect)
        return;
    if (isPlaying)
        effect->Play();
    else
        effect->Stop();
}

void FTUECombatViewController::ToggleSwipeRightHighlight(bool isActive)
{
    // Turning off stops only this side's particles but hides the highlight object that both sides
    // share.
    if (!isActive) {
        Play(m_swipeRightGlowParticles, false);
        Play(m_swipeRightArrowParticles, false);
        ToggleSwipeHighlight(false);
        return;
    }
    // Takes down the scrim that the energy highlight may have put up; Highlight itself never hides
    // it.
    if (m_scrimCanvas)
        m_scrimCanvas->GetSceneObject().SetActive(false);
    Play(m_swipeRightGlowParticles, true);
    Play(m_swipeRightArrowParticles, true);
    // Stopping the other side here lets the hint change direction without a separate call to turn
    // the old one off.
    Play(m_swipeLeftGlowParticles, false);
    Play(m_swipeLeftArrowParticles, false);
    ToggleSwipeHighlight(true);
    if (m_swipeHighlightAnimator)
        m_swipeHighlightAnimator->SetTrigger(m_swipeRightTrigger);
}

void FTUECombatViewController::ToggleSwipeLeftHighlight(bool isActive)
{
    if (!isActive) {
        Play(m_swipeLeftGlowParticles, false);
        Play(m_swipeLeftArrowParticles, false);
        ToggleSwipeHighlight(false);
        return;
    }
    if (m_scrimCanvas)
        m_scrimCanvas->GetSceneObject().SetActive(false);
    Play(m_swipeLeftGlowParticles, true);
    Play(m_swipeLeftArrowParticles, true);
    Play(m_swipeRightGlowParticles, false);
    Play(m_swipeRightArrowParticles, false);
    ToggleSwipeHighlight(true);
    if (m_swipeHighlightAnimator)
        m_swipeHighlightAnimator->SetTrigger(m_swipeLeftTrigger);
}

void FTUECombatViewController::ToggleSwipeHighlight(bool isActive)
{
    if (m_swipeHighlight)
        m_swipeHighlight->SetActive(isActive);
}

// Raises a canvas one step above the scrim and later puts it back. With the scrim at order 10 and
// the canvas at 3, the first call caches 3, turning on sets 11, and turning off sets 3 again.
void FTUECombatViewController::Highlight(const Ref<Canvas>& canvas, int32_t& cachedOrder, bool isActive,
                                         bool showsScrim)
{
    if (!m_scrimCanvas || !canvas)
        return;
    // A negative value means nothing is cached yet. Caching only once keeps a second turning on
    // from storing the raised order as the original.
    if (cachedOrder < 0)
        cachedOrder = canvas->SortingOrder();
    if (!isActive) {
        canvas->SetSortingOrder(cachedOrder);
        return;
    }
    if (showsScrim)
        m_scrimCanvas->GetSceneObject().SetActive(true);
    canvas->SetSortingOrder(m_scrimCanvas->SortingOrder() + 1);
}

void FTUECombatViewController::ToggleEnergyHighlight(bool isActive)
{
    Highlight(m_energyCanvas, m_cachedEnergySortingOrder, isActive, true);
}

void FTUECombatViewController::ToggleHealthHighlight(bool isActive)
{
    // Raises the health display to the same level, but without showing the scrim.
    Highlight(m_healthCanvas, m_cachedHealthSortingOrder, isActive, false);
}

void FTUECombatViewController::HighlightNone()
{
    ToggleHealthHighlight(false);
    ToggleEnergyHighlight(false);
    for (const Ref<ParticleSystem>& effect :
         {m_swipeRightGlowParticles, m_swipeLeftGlowParticles, m_swipeRightArrowParticles, m_swipeLeftArrowParticles})
        Play(effect, false);
}

void FTUECombatViewController::ToggleFleeButton(bool isActive)
{
    if (m_fleeButton)
        m_fleeButton->GetSceneObject().SetActive(isActive);
}

void FTUECombatViewController::AddFleeHandler(Callback<> handler)
{
    // Without a flee button the handler is simply dropped.
    if (m_fleeButton)
        m_fleeButton->OnTap() += std::move(handler);
}

void FTUECombatViewController::RemoveFleeHandler(Callback<> handler)
{
    if (m_fleeButton)
        m_fleeButton->OnTap() -= std::move(handler);
}

} // namespace Tavro
