#pragma once

#include <cstdint>

namespace Tavro {

/// An amount that the server reported, with the local changes that it has not confirmed yet. Whatever shows or
/// tests the amount reads PredictedValue.
template <class T>
struct PredictiveValue {
    using Sum = T (*)(T, T);

    explicit PredictiveValue(Sum sum)
        : m_sum(sum)
    {
    }
    PredictiveValue(Sum sum, T actual)
        : ActualValue(actual)
        , m_sum(sum)
    {
    }
    PredictiveValue(Sum sum, T actual, T delta)
        : ActualValue(actual)
        , PredictedDelta(delta)
        , m_sum(sum)
    {
    }

    /// Computed on every read.
    T PredictedValue() const { return m_sum(ActualValue, PredictedDelta); }

    T ActualValue{};
    /// Negative while items are being spent.
    T PredictedDelta{};

private:
    Sum m_sum;
};

/// Makes predicted amounts that add their delta.
struct PredictionUtility {
    static int32_t Sum(int32_t lhs, int32_t rhs) { return lhs + rhs; }
    static float Sum(float lhs, float rhs) { return lhs + rhs; }
    static double Sum(double lhs, double rhs) { return lhs + rhs; }

    static PredictiveValue<int32_t> CreateInt(int32_t actual)
    {
        return {static_cast<int32_t (*)(int32_t, int32_t)>(&Sum), actual};
    }
    static PredictiveValue<float> CreateFloat(float actual)
    {
        return {static_cast<float (*)(float, float)>(&Sum), actual};
    }
    static PredictiveValue<double> CreateDouble(double actual)
    {
        return {static_cast<double (*)(double, double)>(&Sum), actual};
    }
};

} // namespace Tavro
