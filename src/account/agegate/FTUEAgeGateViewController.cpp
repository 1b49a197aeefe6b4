/*
 * Fills three dropdowns for month, day and year, keeps the day list in step with the other two,
 * and reports the submitted date through one of two events. Enabling the view builds the lists,
 * subscribes the handlers and creates the platform's check; disabling removes the subscriptions,
 * so they do not pile up when the view is enabled again. The dropdowns hold the state: the date is
 * put together from their selections only at submit.
 */
#include "account/agegate/FTUEAgeGateViewController.h"

#include "core/api/plugin/PluginSingleton.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "platform/accounts/kids/AgeGate.h"
#include "ui/controls/UIButton.h"
#include "ui/dropdowns/UIDropdownView.h"
#include "ui/kit/Relayout.h"

#include <charconv>

namespace Tavro {

namespace {

constexpr int WEB_REQUEST_TIMEOUT_MS = 10000;
// An index, not a value: the lists open on their second entry, which is February, the 2nd, and
// last year.
constexpr int INITIAL_INDEX = 1;

} // namespace

void FTUEAgeGateViewController::Describe(TypeBuilder<FTUEAgeGateViewController>& type)
{
    type.Field<&FTUEAgeGateViewController::m_monthDropdown>()
        .Field<&FTUEAgeGateViewController::m_dayDropdown>()
        .Field<&FTUEAgeGateViewController::m_yearDropdown>()
        .Field<&FTUEAgeGateViewController::m_selectButton>()
        .Field<&FTUEAgeGateViewController::m_yearsToShow>();
}

void FTUEAgeGateViewController::ViewIsEnabled()
{
    const int currentYear = Time::LocalNow().Year();
    std::vector<std::string> years;
    // Newest first, entry i being the current year minus i, which SelectedYear relies on. In 2024
    // with 100 entries the list runs from 2024 down to 1925.
    for (int i = 0; i < m_yearsToShow; ++i)
        years.push_back(std::to_string(currentYear - i));
    // The min keeps the index inside a list of one entry, where it gives 0.
    m_yearDropdown->Configure(std::move(years), std::min(INITIAL_INDEX, m_yearsToShow - 1), true);
    RebuildParentLayout(*m_yearDropdown);

    m_monthList.clear();
    for (int month = 1; month <= 12; ++month)
        m_monthList.push_back(std::to_string(month));
    m_monthDropdown->Configure(m_monthList, INITIAL_INDEX, true);
    RebuildParentLayout(*m_monthDropdown);

    // The days are those of the month and year shown, not of today's: else the 31st of February could be chosen.
    GenerateDays(SelectedYear(), m_monthDropdown->SelectedIndex() + 1, INITIAL_INDEX);

    // Subscribed once all three lists are filled, because the handlers read the selections of the
    // other dropdowns.
    m_monthDropdown->DidSelect += {this, &FTUEAgeGateViewController::OnMonthSelected};
    m_dayDropdown->DidSelect += {this, &FTUEAgeGateViewController::OnDaySelected};
    m_yearDropdown->DidSelect += {this, &FTUEAgeGateViewController::OnYearSelected};
    m_selectButton->OnTap() += {this, &FTUEAgeGateViewController::SubmitDateOfBirth};

    // Without a plugin the check is still created, with a null device manager, since
    // SubmitDateOfBirth uses m_ageGate without testing it.
    const Ref<Quarnix::IQuarnixPlugin> plugin = PluginSingleton::Get();
    m_ageGate = std::make_unique<Veltrix::Platform::Auth::AgeGate>(plugin ? plugin->DeviceManager() : nullptr,
                                                                   WEB_REQUEST_TIMEOUT_MS);
}

void FTUEAgeGateViewController::ViewIsDisabled()
{
    for (const Ref<UIDropdownView>& dropdown : {m_monthDropdown, m_dayDropdown, m_yearDropdown}) {
        if (dropdown)
            dropdown->DidSelect.RemoveAllOf(*this);
    }
    if (m_selectButton)
        m_selectButton->OnTap().RemoveAllOf(*this);
}

void FTUEAgeGateViewController::OnMonthSelected(int index)
{
    GenerateDays(SelectedYear(), index + 1, m_dayDropdown->SelectedIndex());
}

void FTUEAgeGateViewController::OnDaySelected(int) {}

void FTUEAgeGateViewController::OnYearSelected(int)
{
    GenerateDays(SelectedYear(), m_monthDropdown->SelectedIndex() + 1, m_dayDropdown->SelectedIndex());
}

void FTUEAgeGateViewController::GenerateDays(int year, int month, int selected)
{
    const int daysInMonth = DateTime::DaysInMonth(year, month);
    std::vector<std::string> days;
    for (int day = 1; day <= daysInMonth; ++day)
        days.push_back(std::to_string(day));
    // The chosen day is an index from 0, clamped to the new list. Going from 31 January to April
    // turns index 30 into 29, the 30th.
    m_dayDropdown->Configure(std::move(days), std::clamp(selected, 0, daysInMonth - 1), true);
    RebuildParentLayout(*m_dayDropdown);
}

int FTUEAgeGateViewController::SelectedYear() const
{
    // Reverses the order built in ViewIsEnabled: in 2024, index 3 is 2021.
    return Time::LocalNow().Year() - m_yearDropdown->SelectedIndex();
}

void FTUEAgeGateViewController::SubmitDateOfBirth()
{
    int year = 0;
    const std::string yearText = m_yearDropdown->SelectedValue().value_or("");
    std::from_chars(yearText.data(), yearText.data() + yearText.size(), year);
    // Month and day come from indexes that start at 0, hence the plus one: indexes 1 and 1 mean 2
    // February. The day fits the month because GenerateDays rebuilt its list.
    const DateTime dateOfBirth(year, m_monthDropdown->SelectedIndex() + 1, m_dayDropdown->SelectedIndex() + 1);
    if (m_ageGate->AgeGatePassed(dateOfBirth))
        OnAgeGateDidPass(dateOfBirth);
    else
        OnAgeGateDidFail(dateOfBirth);
}

void FTUEAgeGateViewController::RebuildParentLayout(const UIDropdownView& dropdown)
{
    if (const SceneObject* parent = dropdown.GetSceneObject().ParentObject())
        Nerin::RebuildGroupsBelow(*parent);
}

} // namespace Tavro
