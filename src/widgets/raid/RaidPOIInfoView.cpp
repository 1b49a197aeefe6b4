/*
 * Keeps a raid's badge in step with the server clock. Configure stores a copy of the raid record,
 * and each update derives the state from it again before refreshing the countdown. SetState
 * touches visibility and colours only when the state changes, and remembers it in m_prevState.
 * UpdateTimer picks its time span from that remembered state, so SetState has to run first.
 */
#include "widgets/raid/RaidPOIInfoView.h"

#include "core/api/rpc/ServerTime.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "ui/kit/UITextView.h"
#include "widgets/items/ItemImageView.h"
#include "widgets/raid/RaidDifficultyView.h"

namespace Tavro {

using Self = RaidPOIInfoView;

void RaidPOIInfoView::StateColors::Describe(TypeBuilder<StateColors>& type)
{
    type.Field<&StateColors::State>(Optional)
        .Field<&StateColors::ProgressColor>(Optional)
        .Field<&StateColors::BackgroundColor>(Optional)
        .Field<&StateColors::TextColor>(Optional);
}

void RaidPOIInfoView::Describe(TypeBuilder<RaidPOIInfoView>& type)
{
    type.Field<&Self::m_timerText>()
        .Field<&Self::m_progressImage>(Optional)
        .Field<&Self::m_backgroundImage>(Optional)
        .Field<&Self::m_colors>(Optional)
        .Field<&Self::m_defaultColors>(Optional)
        .Field<&Self::m_passImageView>(Optional)
        .Field<&Self::m_difficultyView>(Optional);
}

void RaidPOIInfoView::OnAwake()
{
    // The picture is set once here; SetState later only switches its object on or off.
    if (m_passImageView)
        m_passImageView->SetImage(ResourceDrawerItemType::RaidPass);
}

void RaidPOIInfoView::Configure(const MapRaidData& raidData)
{
    m_raidData = raidData;
    m_prevState = State::Inactive;
    SetState(CurrentState());
    if (m_difficultyView)
        m_difficultyView->Set(raidData);
}

RaidPOIInfoView::State RaidPOIInfoView::CurrentState() const
{
    if (!m_raidData)
        return State::Inactive;
    const DateTime now = ServerTime::UTCNow();
    if (m_raidData->IsPending(now))
        return State::Pending;
    if (!m_raidData->IsActive(now))
        return State::Inactive;
    // Collected rewards are tested before payment, so a paid raid whose rewards are taken counts
    // as Complete and not as Paid.
    if (m_raidData->HasCollectedRewards)
        return State::Complete;
    return m_raidData->HasPlayerPaid ? State::Paid : State::Active;
}

void RaidPOIInfoView::SetState(State state)
{
    if (state == m_prevState)
        return;
    if (m_passImageView)
        m_passImageView->GetSceneObject().SetActive(state == State::Paid);
    SetHidden(state == State::Inactive || state == State::Complete);
    ApplyColors(state);
    m_prevState = state;
}

void RaidPOIInfoView::ApplyColors(State state)
{
    const StateColors* colors = &m_defaultColors;
    // The first entry for the state wins, so later duplicates have no effect; a state without an
    // entry uses the default colours.
    for (const StateColors& entry : m_colors) {
        if (entry.State == state) {
            colors = &entry;
            break;
        }
    }
    if (m_timerText)
        m_timerText->SetColor(colors->TextColor);
    if (m_progressImage)
        m_progressImage->SetColor(colors->ProgressColor);
    if (m_backgroundImage)
        m_backgroundImage->SetColor(colors->BackgroundColor);
}

std::string RaidPOIInfoView::DisplayedTime() const
{
    return m_timerText ? m_timerText->GetText() : std::string();
}

void RaidPOIInfoView::OnUpdate()
{
    if (!m_raidData)
        return;
    SetState(CurrentState());
    UpdateTimer();
}

void RaidPOIInfoView::UpdateTimer()
{
    DateTime start;
    DateTime end;
    switch (m_prevState) {
    case State::Pending:
        start = m_raidData->CreationTime;
        end = m_raidData->StartTime;
        break;
    case State::Active:
    case State::Paid:
        start = m_raidData->StartTime;
        end = m_raidData->ClosingTime;
        break;
    // Inactive and Complete have no countdown, and SetState hides the view in both.
    default:
        return;
    }
    const Duration remaining = end - ServerTime::UTCNow();
    const double total = (end - start).TotalSeconds();
    // The ring shows the share of time left: 150 seconds of a 600 second span fill 0.25. A span of
    // zero or less gives an empty ring and avoids the division.
    if (m_progressImage)
        m_progressImage->SetFillAmount(total > 0 ? static_cast<float>(remaining.TotalSeconds() / total) : 0);
    // OnUpdate comes here each time, but the text is rebuilt only when the seconds value differs
    // from the one last shown.
    if (remaining.Seconds() == m_displayedSeconds || !m_timerText)
        return;
    // From one hour up the text is hours and minutes, below that minutes and seconds, so 90
    // minutes and 90 seconds both read 01:30.
    m_timerText->SetText(remaining.ToString(remaining.Hours() >= 1 ? "hh\\:mm" : "mm\\:ss"));
    m_displayedSeconds = remaining.Seconds();
}

} // namespace Tavro
