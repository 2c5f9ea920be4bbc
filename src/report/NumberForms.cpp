/*
 * Turns doubles and byte counts into the report's text forms. Byte counts travel as FixedPoint,
 * the value times FixedPointScale: toFixedPoint builds one. NumberInKB picks a unit by comparing
 * that value with scaled powers of 1024, then hands it to quotient or plainDecimal, both of which
 * end in shortestDecimal. The grouped forms take exact digits from wholeDigits and insert the
 * group separator through grouped.
 */
#include "report/NumberForms.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>

namespace report {
namespace {

constexpr FixedPoint KB = 1024;

// The digits of a whole double, exactly ("18446744073709551616", never "1.8e19").
std::string wholeDigits(double whole) {
    // 400 characters hold the fixed-form digits of any finite double, whose largest value has 309
    // digits.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(whole), std::chars_format::fixed, 0);
    return std::string(buffer, result.ptr);
}

std::string grouped(const std::string& digits, const std::string& separator) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit that starts a group of three counted from the right:
        // "1234567" gives "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

// `units` / 10^places in its shortest form: no trailing zeros, no separator for whole values.
std::string shortestDecimal(std::uint64_t units, int places, const std::string& separator) {
    std::uint64_t divisor = 1;
    for (int i = 0; i < places; ++i) divisor *= 10;
    std::string text = std::to_string(units / divisor);
    std::string fraction = std::to_string(units % divisor);
    // The remainder is left-padded to `places` digits and its trailing zeros are dropped: units
    // 15005 with 4 places gives "1.0005", and units 15000 gives "1.5".
    fraction.insert(0, static_cast<std::size_t>(places) - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += separator + fraction;
    return text;
}

// The fixed-point number as plain decimal text.
std::string plainDecimal(FixedPoint value, const std::string& separator) {
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return (value < 0 ? "-" : "") + shortestDecimal(magnitude, 4, separator);
}

// vNumber / unit in double precision, rounded to `places` decimals with halves to even. The
// whole and the fractional part of vNumber are divided apart, so a whole byte count gives the
// exact quotient and its ties are true ties.
std::string quotient(FixedPoint vNumber, FixedPoint unit, int places, const std::string& separator) {
    // For 1536 bytes (15,360,000 fixed) the whole part gives 1536 / 1024 = 1.5 and the fraction
    // adds 0, so "1.5 KB".
    const double exact = static_cast<double>(vNumber / FixedPointScale) / static_cast<double>(unit) +
                         static_cast<double>(vNumber % FixedPointScale) / FixedPointScale / static_cast<double>(unit);
    // 1280 bytes is exactly 1.25 KB; scaled by 10 that is 12.5, which rounds to 12, giving "1.2
    // KB".
    const double scaled = std::nearbyint(exact * std::pow(10.0, places));  // the default mode: halves to even
    return shortestDecimal(static_cast<std::uint64_t>(scaled), places, separator);
}

}  // namespace

FixedPoint toFixedPoint(double value) {
    constexpr double limit = static_cast<double>(std::numeric_limits<FixedPoint>::max() / FixedPointScale);
    // NaN gives 0; the bounds below clamp values whose scaled form would not fit.
    if (std::isnan(value)) return 0;
    if (value >= limit) return std::numeric_limits<FixedPoint>::max();
    if (value <= -limit) return std::numeric_limits<FixedPoint>::min();
    const double whole = std::trunc(value);
    // The fraction is rounded apart from the whole part: 1.23456 gives whole 1 and fraction 2346,
    // so 12346.
    const double fraction = std::nearbyint((value - whole) * FixedPointScale);
    return static_cast<FixedPoint>(whole) * FixedPointScale + static_cast<FixedPoint>(fraction);
}

std::string NumberInKB(FixedPoint vNumber, const facts::NumberSeparators& separators) {
    // The unit bounds are scaled like vNumber: kb is 1024 bytes as 10,240,000.
    constexpr FixedPoint kb = KB * FixedPointScale, mb = kb * KB, gb = mb * KB, tb = gb * KB;
    if (vNumber < kb) return plainDecimal(vNumber, separators.decimal) + " bytes";
    if (vNumber < mb) return quotient(vNumber, KB, 1, separators.decimal) + " KB";
    if (vNumber < gb) return quotient(vNumber, KB * KB, 2, separators.decimal) + " MB";
    if (vNumber < tb) return quotient(vNumber, KB * KB * KB, 2, separators.decimal) + " GB";
    return "";
}

double LargeIntToDouble(std::int32_t low, std::int32_t high) {
    constexpr double twoTo32 = 4294967296.0;
    // A negative half is an unsigned value read as signed, and adding 2^32 restores it: -1 becomes
    // 4294967295.
    const double lowValue = low < 0 ? low + twoTo32 : low;
    const double highValue = high < 0 ? high + twoTo32 : high;
    return highValue * twoTo32 + lowValue;
}

// The cast through uint32 drops the top 32 bits before the value is read as signed.
std::int32_t lowHalf(std::uint64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }
std::int32_t highHalf(std::uint64_t value) { return lowHalf(value >> 32); }

std::string signedNumber(std::int64_t value) { return (value < 0 ? "" : " ") + std::to_string(value); }

std::string groupedWhole(double value, const facts::NumberSeparators& separators) {
    const double whole = std::round(value);
    // Rounding comes first, so 0.4 also gives empty text. The sign is written separately because
    // wholeDigits returns the magnitude.
    if (whole == 0) return "";
    return (whole < 0 ? "-" : "") + grouped(wholeDigits(whole), separators.group);
}

std::string groupedTwoDecimals(double value, const facts::NumberSeparators& separators) {
    const double hundredths = std::round(value * 100);
    std::string digits = wholeDigits(hundredths);
    // Values under a tenth give fewer than two digits: 0.05 gives hundredths 5, padded to "05", an
    // empty whole part, and ".05".
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    const std::string whole = digits.substr(0, digits.size() - 2);
    return (hundredths < 0 ? "-" : "") + grouped(whole, separators.group) + separators.decimal +
           digits.substr(digits.size() - 2);
}

}  // namespace report
