/*
 * Shows the combat tutorial's overlay as a step that can be started: Start marks it running and
 * asks the FTUE manager for the overlay, and only the display callback marks it finished.
 */
#include "flows/ftue/ShowFTUEOverlayAction.h"

#include "engine/reflect/TypeBuilder.h"
#include "flows/ftue/FTUEManager.h"

namespace Tavro {

void ShowFTUEOverlayAction::Describe(TypeBuilder<ShowFTUEOverlayAction>& type)
{
    type.Inject(&ShowFTUEOverlayAction::m_ftueManager);
}

void ShowFTUEOverlayAction::Start()
{
    m_isRunning = true;
    m_ftueManager->DisplayTutorialOverlay(PlayerTutorialType::Combat, {this, &ShowFTUEOverlayAction::OnDisplayed},
                                          true);
}

void ShowFTUEOverlayAction::OnDisplayed(int64_t)
{
    m_isFinished = true;
}

} // namespace Tavro
