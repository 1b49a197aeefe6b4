/*
 * Shows the countdown of a raid turn while the combat state is PICK_MOVE. State signals fade the
 * display and store the state, and OnUpdate then reads the time left from the combat manager in
 * that state only.
 */
#include "raid/inraid/RaidTurnTimerView.h"

#include "combat/api/core/ICombatManager.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "raid/api/templates/IRaidSettingsTemplate.h"
#include "ui/kit/UITextView.h"

#include <cmath>

namespace Tavro {

using Self = RaidTurnTimerView;

void RaidTurnTimerView::Describe(TypeBuilder<RaidTurnTimerView>& type)
{
    type.Field<&Self::m_timerTextView>()
        .Field<&Self::m_displayView>()
        .Field<&Self::m_progressImage>()
        .Field<&Self::m_timeFormat>(Optional)
        .Inject(&Self::m_combatManager)
        .Inject(&Self::m_raidSettings);
}

void RaidTurnTimerView::OnAwake()
{
    m_displayView->SetHidden(true);
}

void RaidTurnTimerView::Hide()
{
    if (!m_displayView->Hidden())
        m_displayView->FadeOut(DEFAULT_FADE_SECONDS);
}

void RaidTurnTimerView::OnSignalFired(const CombatSessionStateDidChangeSignal& signal)
{
    if (signal.CurrentState == CombatState::PICK_MOVE)
        m_displayView->FadeIn(DEFAULT_FADE_SECONDS);
    else if (signal.CurrentState != CombatState::UPKEEP)
        Hide();
    m_currentState = signal.CurrentState;
}

void RaidTurnTimerView::OnSignalFired(const CombatPlayerDidPickMoveSignal&)
{
    // The stored state is still PICK_MOVE after this, so OnUpdate keeps the text and ring current
    // during the fade.
    Hide();
}

void RaidTurnTimerView::OnUpdate()
{
    if (m_currentState != CombatState::PICK_MOVE)
        return;
    const float remaining = m_combatManager->RemainingRaidTurnTimeSeconds();
    const int shown = static_cast<int>(std::nearbyint(remaining));
    // The text is rebuilt only when the rounded second changes: 12.4 and 11.8 both show 12. The
    // initial -1 lets a first reading of 0 through.
    if (shown != m_displayedTime) {
        m_displayedTime = shown;
        m_timerTextView->SetText(Duration::FromSeconds(shown).ToString(m_timeFormat));
    }
    // The whole turn, not the seconds part of it: a turn of 90 s would otherwise fill past its ends.
    const double duration = m_raidSettings->PickMoveDuration().TotalSeconds();
    // With 30 s left of 90 s the ring fills to 1 - 30/90, about 0.67. A duration under one second
    // gives a full ring and avoids dividing by zero.
    m_progressImage->SetFillAmount(duration >= 1 ? static_cast<float>(1 - remaining / duration) : 1);
}

} // namespace Tavro
