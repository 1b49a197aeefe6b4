#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/object/Object.h"

#include <deque>
#include <string>

namespace Tavro::Latency {

/// Times named requests from their start to their reply, and estimates the latency from the last few.
class ILatencyCalculator : public virtual Object {
public:
    virtual int64_t LastSampledLatency() const = 0;
    virtual DateTime LastSampledTime() const = 0;
    virtual void StartSample(const std::string& key) = 0;
    virtual void StopSample(const std::string& key) = 0;
    virtual int64_t GetAverageLatency() const = 0;
    /// At a Unix time in milliseconds, from a straight line through the samples.
    virtual int64_t GetEstimatedLatencyAtTime(int64_t unixTimeMs) const = 0;
};

/// Keeps the last samples, oldest first; device times.
class LatencyCalculator final : public ILatencyCalculator {
public:
    struct Timestamp {
        DateTime StartTime;
        DateTime EndTime;

        int64_t LatencyMs() const { return (EndTime - StartTime).WholeMilliseconds(); }
    };

    static void Describe(TypeBuilder<LatencyCalculator>& type);
    explicit LatencyCalculator(int32_t maxSamples = 5);

    /// The oldest sample still held; 0 and the zero date-time without one.
    int64_t LastSampledLatency() const override;
    DateTime LastSampledTime() const override;
    void StartSample(const std::string& key) override;
    void StopSample(const std::string& key) override;
    int64_t GetAverageLatency() const override;
    int64_t GetEstimatedLatencyAtTime(int64_t unixTimeMs) const override;

    const std::deque<Timestamp>& Samples() const { return m_samples; }

private:
    OrderedMap<std::string, DateTime> m_runningTimers;
    std::deque<Timestamp> m_samples;
    size_t m_maxSamples;
};

} // namespace Tavro::Latency
