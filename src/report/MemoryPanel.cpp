/*
 * Formats the memory panel. The 64-bit byte counts are split into signed 32-bit halves, rebuilt as
 * doubles and turned into fixed point for NumberInKB.
 */
#include "report/MemoryPanel.h"

#include <cmath>

#include "report/NumberForms.h"

namespace report {

std::string memoryPanelText(const facts::MemoryStatus& status, const facts::NumberSeparators& separators) {
    const double total = LargeIntToDouble(lowHalf(status.totalBytes), highHalf(status.totalBytes));
    const double free = LargeIntToDouble(lowHalf(status.availableBytes), highHalf(status.availableBytes));
    std::string totalText, freeShare, freeText;
    if (total > 0) {
        totalText = NumberInKB(toFixedPoint(total), separators);
        // `nearbyint` in the default rounding mode sends halves to even, so 2.5% shows as "2% ".
        // The trailing blank belongs to the value.
        freeShare = std::to_string(static_cast<long long>(std::nearbyint(free / total * 100))) + "% ";
        freeText = NumberInKB(toFixedPoint(free), separators);
    }
    // Milliseconds to minutes: 90000 ms gives 1.5, shown as "1.50" with the user's separators.
    const double minutes = static_cast<double>(status.millisecondsSinceBoot) / 1000 / 60;
    return "Memoria Fis. Total  : " + totalText + "\r\n" +
           "Porc. Memoria Libre : " + freeShare + "\r\n" +
           "Memoria Fis. Disp.  : " + freeText + "\r\n" +
           "Tiempo PC Encendida : " + groupedTwoDecimals(minutes, separators) + " Minutos";
}

}  // namespace report
