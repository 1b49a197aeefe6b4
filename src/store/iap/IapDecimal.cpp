/*
 * Handles money as a 64-bit mantissa with a count of fraction digits, and does the scaling in
 * 128-bit integers so that there is room before narrowing. Parse gathers the digits, then passes
 * them through Normalised and Shifted; Shifted applies the exponent and holds the scale within
 * MAX_SCALE. Comparison and ToE6 rely on that bound when they multiply by powers of ten.
 */
#include "store/iap/IapDecimal.h"

#include "engine/base/Text.h"

#include <cctype>
#include <limits>

namespace Veltrix::Platform::InAppPurchases {

namespace {

using Wide = __int128;

constexpr Wide MAX_MANTISSA = std::numeric_limits<int64_t>::max();

Wide PowerOfTen(int32_t exponent)
{
    Wide power = 1;
    for (int32_t i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

/// Drops trailing zeros of the fraction, so that equal amounts have one form.
IapDecimal Normalised(Wide mantissa, int32_t scale)
{
    // 1.50 arrives as 150 at scale 2 and leaves as 15 at scale 1. Stopping at scale 0 keeps 100 as
    // 100, and 0.00 becomes plain 0.
    while (scale > 0 && mantissa % 10 == 0) {
        mantissa /= 10;
        --scale;
    }
    return {static_cast<int64_t>(mantissa), scale};
}

std::optional<int32_t> ReadExponent(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Three digits at most hold the exponent within 999 either way, which also bounds the loops in
    // Shifted.
    if (text.empty() || text.size() > 3)
        return std::nullopt;
    int32_t value = 0;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

} // namespace

std::optional<IapDecimal> IapDecimal::Parse(std::string_view text, bool anyStyle)
{
    // Must outlive the parsing, because text becomes a view into it.
    const std::string trimmed = anyStyle ? Engine::Text::Trim(text) : std::string();
    if (anyStyle)
        text = trimmed;
    int32_t exponent = 0;
    if (anyStyle) {
        if (const size_t mark = text.find_first_of("eE"); mark != std::string_view::npos) {
            const auto read = ReadExponent(text.substr(mark + 1));
            if (!read)
                return std::nullopt;
            exponent = *read;
            text = text.substr(0, mark);
        }
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || (anyStyle && text.front() == '+'))) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    Wide mantissa = 0;
    int32_t scale = 0;
    bool hasDigit = false;
    bool hasPoint = false;
    for (const char c : text) {
        if (c == '.' && !hasPoint) {
            hasPoint = true;
        } else if (c == ',' && !hasPoint && hasDigit) {
            continue; // a group separator of the whole part
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            hasDigit = true;
            if (mantissa > MAX_MANTISSA / 10) {
                // A lost digit of the whole part would change the magnitude, so the text is
                // refused. A lost fraction digit costs only precision, and skipping it leaves
                // scale as it was.
                if (!hasPoint)
                    return std::nullopt;
                continue; // further fraction digits are beyond what the amount can hold
            }
            mantissa = mantissa * 10 + (c - '0');
            scale += hasPoint ? 1 : 0;
        } else {
            return std::nullopt;
        }
    }
    if (!hasDigit)
        return std::nullopt;
    const IapDecimal read = Normalised(negative ? -mantissa : mantissa, scale);
    // The sign flips because Shifted moves the point to the left: "9.9e-1" is 99 at scale 1,
    // shifted by 1 to scale 2, which is 0.99.
    return read.Shifted(-exponent);
}

std::optional<IapDecimal> IapDecimal::Shifted(int32_t places) const
{
    Wide value = mantissa;
    int32_t newScale = scale + places;
    while (newScale < 0) {
        value *= 10;
        ++newScale;
        // Tested after each step, so the wide value cannot overflow before the amount is refused.
        if (value > MAX_MANTISSA || value < -MAX_MANTISSA)
            return std::nullopt;
    }
    while (newScale > MAX_SCALE) {
        value /= 10;
        --newScale;
    }
    return Normalised(value, newScale);
}

int64_t IapDecimal::ToE6() const
{
    constexpr int32_t E6 = 6;
    Wide value = mantissa;
    // 0.99 is 99 at scale 2, and times 10^4 it gives 990000. At scale 7, -1.2345678 is divided by
    // 10 and gives -1234567.
    if (scale <= E6)
        value *= PowerOfTen(E6 - scale);
    else
        value /= PowerOfTen(scale - E6); // toward zero
    if (value > MAX_MANTISSA)
        return std::numeric_limits<int64_t>::max();
    if (value < std::numeric_limits<int64_t>::min())
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

std::string IapDecimal::ToString() const
{
    const bool negative = mantissa < 0;
    std::string digits = std::to_string(mantissa);
    // The sign is cut from the text rather than the number negated, since the lowest 64-bit value
    // has no positive counterpart.
    if (negative)
        digits.erase(0, 1);
    if (scale > 0) {
        // Keeps a digit before the point: 0.05 is 5 at scale 2, padded to 005 and then split.
        if (static_cast<int32_t>(digits.size()) <= scale)
            digits.insert(0, static_cast<size_t>(scale) - digits.size() + 1, '0');
        digits.insert(digits.size() - static_cast<size_t>(scale), ".");
    }
    return negative ? "-" + digits : digits;
}

int IapDecimal::Compare(const IapDecimal& other) const
{
    // 0.5 against 0.45 becomes 50 against 45 at scale 2. With both scales within MAX_SCALE, the
    // products fit in 128 bits.
    const int32_t common = std::max(scale, other.scale);
    const Wide left = Wide(mantissa) * PowerOfTen(common - scale);
    const Wide right = Wide(other.mantissa) * PowerOfTen(common - other.scale);
    return left < right ? -1 : (left > right ? 1 : 0);
}

} // namespace Veltrix::Platform::InAppPurchases
