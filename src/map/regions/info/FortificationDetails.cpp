/*
 * Works out how much health a region's fortification has left from its last known level, the time
 * elapsed and the decay template. The level and time are the inputs; the setters change only
 * those. GetPredictedFortificationDetails checks that a prediction is possible and lets
 * UpdateDetails rewrite the derived numbers, which the getters then return as they stand.
 */
#include "map/regions/info/FortificationDetails.h"

#include "core/api/rpc/ServerTime.h"
#include "engine/math/Math.h"
#include "map/api/regions/info/IFortificationHealthGameMasterTemplates.h"

#include <algorithm>

namespace Tavro {

namespace {

/// Shorter decay times are taken for a template that is not there.
constexpr double MIN_DECAY_MILLISECONDS = 0.001;

} // namespace

FortificationDetails::FortificationDetails(Ref<IFortificationHealthGameMasterTemplates> templates,
                                           DateTime lastFortificationTime, int32_t fortificationLevel)
    : m_fortificationHealthTemplates(std::move(templates))
    , m_lastFortificationLevel(fortificationLevel)
    , m_lastFortificatonTime(lastFortificationTime)
{
    // Fills the derived numbers at once, so the getters are usable on a new record.
    GetPredictedFortificationDetails();
}

FortificationDetails& FortificationDetails::GetPredictedFortificationDetails()
{
    if (!m_fortificationHealthTemplates)
        return *this;
    const FortificationHealthData& health = m_fortificationHealthTemplates->HealthData();
    // When a condition fails, the numbers of the last prediction stay, or zeros if there was none.
    // The health per level must not be zero because UpdateDetails divides by it.
    if (health.HealthDecayTime.TotalMilliseconds() >= MIN_DECAY_MILLISECONDS && health.HealthPerLevel != 0
        && m_lastFortificatonTime != DateTime::UnixEpoch())
        UpdateDetails();
    return *this;
}

// With level 3, 100 health per level and a decay of 10 each 1000 ms, 12500 ms make 12 whole
// periods and 120 lost. That leaves 180 of 300, predicted level 3 - 1 = 2, and a fill of 80/100 =
// 0.8.
void FortificationDetails::UpdateDetails()
{
    const FortificationHealthData& health = m_fortificationHealthTemplates->HealthData();
    m_healthPerLevel = health.HealthPerLevel;
    const auto elapsed = static_cast<int64_t>((ServerTime::UTCNow() - m_lastFortificatonTime).TotalMilliseconds());
    // Widened before multiplying, so a high level cannot overflow 32 bits.
    m_maxHealth = int64_t{m_lastFortificationLevel} * m_healthPerLevel;
    const auto decayMs = static_cast<int64_t>(health.HealthDecayTime.TotalMilliseconds());
    // A decay time under one millisecond truncates to zero, and then counts as no decay instead of
    // dividing by zero.
    const int64_t periods = decayMs > 0 ? elapsed / decayMs : 0;
    // A time before the last fortification loses nothing, and decay never takes more than there is.
    const int64_t decayed =
        std::clamp<int64_t>(periods * health.HealthDecayAmount, 0, std::max<int64_t>(m_maxHealth, 0));
    m_predictedLevel = static_cast<int32_t>(m_lastFortificationLevel - decayed / m_healthPerLevel);
    m_currentHealth = m_maxHealth - decayed;
    // Handled apart, because a remainder of zero below means a full level: 200 health at 100 per
    // level gives a fill of 1, not 0.
    if (m_currentHealth == 0) {
        m_healthPercentage = 0;
        return;
    }
    const int64_t remainder = m_currentHealth % m_healthPerLevel;
    m_healthPercentage = Math::Clamp01(static_cast<float>(remainder == 0 ? m_healthPerLevel : remainder)
                                       / static_cast<float>(m_healthPerLevel));
}

int64_t FortificationDetails::DisplayedHealth() const
{
    if (m_currentHealth == 0 || m_healthPerLevel == 0)
        return 0;
    const int64_t remainder = m_currentHealth % m_healthPerLevel;
    return remainder == 0 ? m_healthPerLevel : remainder;
}

void FortificationDetails::SetFortificationLevel(int32_t level, std::optional<DateTime> time)
{
    m_lastFortificationLevel = level;
    // Without a time the decay keeps counting from the earlier fortification.
    if (time)
        m_lastFortificatonTime = *time;
}

void FortificationDetails::AdjustFortificationLevel(int32_t delta, std::optional<DateTime> time)
{
    // Counts from the last fortified level, not the predicted one: a level 5 that has decayed to 3
    // becomes 6 with a delta of 1.
    SetFortificationLevel(m_lastFortificationLevel + delta, time);
}

} // namespace Tavro
