#pragma once

#include "ui/choice/ChoiceInterfaceView.h"
#include "ui/screens/UIViewController.h"

namespace Tavro {

class LocalizedTextMesh;
class RaidManager;

/// After a floor: swipe right to go on to the next floor, or left to leave the raid.
class RaidLevelResultsViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<RaidLevelResultsViewController>& type);

protected:
    void ViewWillLoad() override;
    void ViewDidLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override {}

private:
    void OnOptionChosen(ChoiceInterfaceView::Option option);
    void OnPreviewStateChanged(ChoiceInterfaceView::PreviewState state, ChoiceInterfaceView::PreviewState previous);

    Ref<ChoiceInterfaceView> m_choiceView;
    Ref<LocalizedTextMesh> m_previewText;
    std::string m_continueStringId;
    std::string m_leaveStringId;
    Ref<RaidManager> m_raidManager;
};

} // namespace Tavro
