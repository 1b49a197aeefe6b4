#pragma once

#include "engine/base/DateTime.h"
#include "engine/object/Event.h"
#include "ui/screens/UIViewController.h"

namespace Veltrix::Platform::Auth {
class AgeGate;
}

namespace Tavro {

class UIButton;
class UIDropdownView;

/// The age gate's screen: month, day and year of birth, judged by the platform's age gate.
class FTUEAgeGateViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<FTUEAgeGateViewController>& type);

    /// With the entered date of birth.
    Event<DateTime> OnAgeGateDidPass;
    Event<DateTime> OnAgeGateDidFail;

    void OnMonthSelected(int index);
    void OnDaySelected(int index);
    void OnYearSelected(int index);
    void SubmitDateOfBirth();

private:
    void ViewIsEnabled() override;
    void ViewIsDisabled() override;
    void ConfigureViews() override {}

    /// The days of that month, keeping the chosen day within them.
    void GenerateDays(int year, int month, int selected);
    int SelectedYear() const;
    static void RebuildParentLayout(const UIDropdownView& dropdown);

    Ref<UIDropdownView> m_monthDropdown;
    Ref<UIDropdownView> m_dayDropdown;
    Ref<UIDropdownView> m_yearDropdown;
    Ref<UIButton> m_selectButton;
    int32_t m_yearsToShow = 100;
    std::vector<std::string> m_monthList;
    std::unique_ptr<Veltrix::Platform::Auth::AgeGate> m_ageGate;
};

} // namespace Tavro
