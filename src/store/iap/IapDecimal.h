#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Veltrix::Platform::InAppPurchases {

/// An exact decimal amount of money in currency units: `mantissa` / 10^`scale`. Store prices never pass through
/// binary floating point.
struct IapDecimal {
    static constexpr int32_t MAX_SCALE = 18;

    int64_t mantissa = 0;
    int32_t scale = 0;

    static IapDecimal FromInteger(int64_t value) { return {value, 0}; }
    /// Reads "-12", "0.99" or "1,234.50" in the invariant culture; with `anyStyle`, also white space around it, a
    /// leading plus sign and an exponent ("9.9e-1"). None for anything else, or what does not fit.
    static std::optional<IapDecimal> Parse(std::string_view text, bool anyStyle = false);

    /// Moves the point `places` to the left: 990000 shifted by 6 is 0.99. None when it does not fit.
    std::optional<IapDecimal> Shifted(int32_t places) const;
    /// Millionths of the unit, the fraction cut off toward zero; saturates at the 64-bit limits.
    int64_t ToE6() const;
    /// The shortest exact text: "0.99", "5", "-1".
    std::string ToString() const;

    friend bool operator==(const IapDecimal& left, const IapDecimal& right) { return left.Compare(right) == 0; }
    friend auto operator<=>(const IapDecimal& left, const IapDecimal& right) { return left.Compare(right) <=> 0; }

private:
    int Compare(const IapDecimal& other) const;
};

} // namespace Veltrix::Platform::InAppPurchases
