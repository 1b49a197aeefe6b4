/*
 * Measures how long keyed requests take and predicts latency from a short history. StartSample
 * notes the time under a key, and StopSample turns that note into a finished sample at the back of
 * a bounded queue. The average and the estimate read finished samples only, so a request still
 * under way doesn't affect them.
 */
#include "ar/vivur/LatencyCalculator.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"

#include <algorithm>

namespace Tavro::Latency {

void LatencyCalculator::Describe(TypeBuilder<LatencyCalculator>& type)
{
    type.NoMembers();
}

// At least one sample is kept: with a limit of 0, StopSample would call pop_front on an empty
// queue.
LatencyCalculator::LatencyCalculator(int32_t maxSamples)
    : m_maxSamples(static_cast<size_t>(std::max(maxSamples, 1)))
{
}

int64_t LatencyCalculator::LastSampledLatency() const
{
    return m_samples.empty() ? 0 : m_samples.front().LatencyMs();
}

DateTime LatencyCalculator::LastSampledTime() const
{
    return m_samples.empty() ? DateTime() : m_samples.front().EndTime;
}

void LatencyCalculator::StartSample(const std::string& key)
{
    // A second start under a running key keeps the first start time, so the sample covers the
    // whole wait.
    if (m_runningTimers.contains(key)) {
        Engine::LogWarning("Provided key \"{0}\" is already being timed. Disregarding until "
                           "ILatencyCalculator.StopSample is called with this key.",
                           key);
        return;
    }
    m_runningTimers[key] = Time::UtcNow();
}

void LatencyCalculator::StopSample(const std::string& key)
{
    const DateTime* start = m_runningTimers.TryGet(key);
    if (!start) {
        Engine::LogWarning("Provided key \"{0}\" is not being timed. Please call ILatencyCalculator.StartSample with "
                           "this key first.",
                           key);
        return;
    }
    // Makes room before adding, so the queue never exceeds the limit: with a limit of 5, the sixth
    // sample pushes out the first.
    if (m_samples.size() >= m_maxSamples)
        m_samples.pop_front();
    m_samples.push_back({*start, Time::UtcNow()});
    // Erased last, because start points into this map and is read for the sample above.
    m_runningTimers.erase(key);
}

int64_t LatencyCalculator::GetAverageLatency() const
{
    // Also keeps the division below from dividing by zero.
    if (m_samples.empty())
        return 0;
    int64_t sum = 0;
    for (const auto& sample : m_samples)
        sum += sample.LatencyMs();
    return sum / static_cast<int64_t>(m_samples.size());
}

int64_t LatencyCalculator::GetEstimatedLatencyAtTime(int64_t unixTimeMs) const
{
    // One point doesn't fix a line, so a single sample gives its own latency, and none gives 0.
    if (m_samples.size() < 2)
        return GetAverageLatency();
    // Times are measured from the oldest sample: squares of Unix milliseconds would not fit in 64 bits.
    const int64_t origin = m_samples.front().EndTime.ToUnixMilliseconds();
    const auto n = static_cast<__int128>(m_samples.size());
    __int128 sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
    for (const auto& sample : m_samples) {
        const __int128 x = sample.EndTime.ToUnixMilliseconds() - origin;
        const __int128 y = sample.LatencyMs();
        sumX += x;
        sumY += y;
        sumXY += x * y;
        sumXX += x * x;
    }
    const __int128 meanX = sumX / n;
    const __int128 meanY = sumY / n;
    const __int128 sxy = sumXY - sumX * sumY / n;
    const __int128 sxx = sumXX - sumX * sumX / n;
    // If all samples ended in the same millisecond, sxx is 0 and no slope can be computed; the
    // estimate is then the mean latency.
    const __int128 slope = sxx == 0 ? 0 : sxy / sxx;
    const __int128 x = static_cast<__int128>(unixTimeMs) - origin;
    const __int128 estimate = meanY + (x - meanX) * slope;
    // A falling line can drop below zero far enough ahead, and a latency can't be negative; the
    // upper bound makes the narrowing to 64 bits fit.
    return static_cast<int64_t>(std::clamp<__int128>(estimate, 0, INT64_MAX));
}

} // namespace Tavro::Latency
