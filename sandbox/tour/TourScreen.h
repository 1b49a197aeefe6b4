#pragma once

#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
}

namespace Sandbox {

/// A page of the tour of the UI. It serves whichever controls its template holds, and says what they report.
class TourScreen final : public Tavro::UIViewController {
public:
    static void Describe(TypeBuilder<TourScreen>& type);

private:
    void ConfigureViews() override;
    void OnShown() override;

    void ServeControls();
    void ServeChoice();
    void ServeLists();
    void Say(const std::string& text);
    Callback<> Saying(std::string text);

    // For the buttons.
    void Open(const std::string& page);
    void GoDeeper();
    void HardReset();
    void Ask();
    void AskDangerously();
    void Explain();
    void Reward();
    void Rename();
    void Toast();
    void Charge();

    Ref<Nerin::UITextView> m_status;
    bool m_isMenu = false;
    int m_depth = 1;
};

} // namespace Sandbox
