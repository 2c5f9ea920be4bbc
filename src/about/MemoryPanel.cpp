/*
 * Formats the memory panel's four lines from a MemoryStatus: total and free memory through
 * NumberInKB, the free share as a whole percent, and the time since boot in minutes.
 */
#include "MemoryPanel.h"

#include <cmath>

#include "NumberForms.h"

namespace about {

std::string MemoryPanelText(const MemoryStatus& status, const NumberSeparators& separators) {
    const double total = LargeIntToDouble(LowHalf(status.totalBytes), HighHalf(status.totalBytes));
    const double free = LargeIntToDouble(LowHalf(status.availableBytes), HighHalf(status.availableBytes));
    std::string totalText, freeShare, freeText;
    // With a zero total the three memory values stay empty, so nothing divides by zero, but the
    // labels still print.
    if (total > 0) {
        totalText = NumberInKB(ToFixedPoint(total), separators);
        // 2 GiB free of 8 GiB gives "25% ".
        freeShare = std::to_string(static_cast<long long>(std::nearbyint(free / total * 100))) + "% ";
        freeText = NumberInKB(ToFixedPoint(free), separators);
    }
    // 90,000 ms gives 1.5 minutes before formatting.
    const double minutes = static_cast<double>(status.millisecondsSinceBoot) / 1000 / 60;
    return "Memoria Fis. Total  : " + totalText + "\r\n" +
           "Porc. Memoria Libre : " + freeShare + "\r\n" +
           "Memoria Fis. Disp.  : " + freeText + "\r\n" +
           "Tiempo PC Encendida : " + GroupedTwoDecimals(minutes, separators) + " Minutos";
}

}  // namespace about
