/*
 * Turns a swipe choice after a floor into a call to the raid manager. The choice view reports two
 * things: preview changes, which only alter the hint text, and the final option, which starts the
 * next floor or ends the raid and then closes the screen.
 */
#include "raid/results/RaidLevelResultsViewController.h"

#include "core/localization/LocalizedTextMesh.h"
#include "engine/reflect/TypeBuilder.h"
#include "raid/flow/RaidManager.h"

namespace Tavro {

using Self = RaidLevelResultsViewController;
using Option = ChoiceInterfaceView::Option;
using PreviewState = ChoiceInterfaceView::PreviewState;

void RaidLevelResultsViewController::Describe(TypeBuilder<RaidLevelResultsViewController>& type)
{
    type.Field<&Self::m_choiceView>()
        .Field<&Self::m_previewText>()
        .Field<&Self::m_continueStringId>()
        .Field<&Self::m_leaveStringId>()
        .Inject(&Self::m_raidManager);
}

void RaidLevelResultsViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // Both handlers are attached before ViewDidLoad shows the choice view and are detached again
    // in ViewWillUnload.
    m_choiceView->OnOptionChosen += {this, &Self::OnOptionChosen};
    m_choiceView->OnPreviewStateChanged += {this, &Self::OnPreviewStateChanged};
}

void RaidLevelResultsViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    m_choiceView->Show();
}

void RaidLevelResultsViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_choiceView->OnOptionChosen -= {this, &Self::OnOptionChosen};
    m_choiceView->OnPreviewStateChanged -= {this, &Self::OnPreviewStateChanged};
}

void RaidLevelResultsViewController::OnPreviewStateChanged(PreviewState state, PreviewState)
{
    if (state == PreviewState::RightPreview)
        m_previewText->SetText(m_continueStringId);
    else if (state == PreviewState::LeftPreview)
        m_previewText->SetText(m_leaveStringId);
    else
        m_previewText->SetText("");
}

void RaidLevelResultsViewController::OnOptionChosen(Option option)
{
    if (option == Option::Right) {
        // No callback is passed, so the screen closes at once and does not wait for the result of
        // the request. EndRaid below is called in the same way.
        m_raidManager->StartNextFloor({});
        Dismiss();
    } else if (option == Option::Left) {
        m_raidManager->EndRaid({});
        Dismiss();
    }
}

} // namespace Tavro
