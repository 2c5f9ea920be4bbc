#pragma once
// The number forms of the About window's report and memory panel. Plain C++, no Qt; the user's
// separators come in as a parameter.

#include <cstdint>
#include <string>

#include "system/facts/SystemFacts.h"

namespace report {

// The fixed-point number NumberInKB takes: the value times 10,000 in 64 bits.
using FixedPoint = std::int64_t;
inline constexpr FixedPoint FixedPointScale = 10000;

// `value` rounded to four decimal places, halves to even. Whole numbers stay exact at any size;
// values beyond the type's range are clamped to it.
FixedPoint toFixedPoint(double value);

// A byte count with its unit: "512 bytes", "1.5 KB", "7.89 GB" (shortest form, halves to even);
// empty text from 1024^4 on.
std::string NumberInKB(FixedPoint vNumber, const facts::NumberSeparators& separators);

// high * 2^32 + low, each half read as unsigned.
double LargeIntToDouble(std::int32_t low, std::int32_t high);

// The two 32-bit halves of a 64-bit count, as the platform's records hold them.
std::int32_t lowHalf(std::uint64_t value);
std::int32_t highHalf(std::uint64_t value);

// " 3", " 0", "-3": a blank before zero and positive numbers, "-" before negative ones.
std::string signedNumber(std::int64_t value);

// The pattern "###,###,###,###,###": the number rounded to a whole, a group separator every three
// digits, no leading zeros (so zero gives empty text).
std::string groupedWhole(double value, const facts::NumberSeparators& separators);

// The pattern "###,###.00": groups of three digits, exactly two decimals, and no digit before the
// decimal separator while the whole part is zero (".50").
std::string groupedTwoDecimals(double value, const facts::NumberSeparators& separators);

}  // namespace report
