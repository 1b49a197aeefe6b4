/*
 * Asks the tutorial guide for the combat overlay and finishes when the guide calls OnDisplayed;
 * there is no time-out, so until that call the list starts nothing behind this action.
 */
#include "combat/playback/actions/ShowFTUEOverlayAction.h"

#include "account/api/ftue/PlayerTutorial.h"
#include "combat/api/core/ICombatTutorialGuide.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void ShowFTUEOverlayAction::Describe(TypeBuilder<ShowFTUEOverlayAction>& type)
{
    type.Inject(&ShowFTUEOverlayAction::m_tutorialGuide);
}

void ShowFTUEOverlayAction::Start()
{
    m_isRunning = true;
    m_tutorialGuide->DisplayTutorialOverlay(PlayerTutorialType::Combat, {this, &ShowFTUEOverlayAction::OnDisplayed},
                                            true);
}

void ShowFTUEOverlayAction::OnDisplayed(int64_t)
{
    m_isFinished = true;
}

} // namespace Tavro
