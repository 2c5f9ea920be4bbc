/*
 * Maps the two power status bytes to the report's Spanish texts by exact value. A byte with
 * several flags set, such as 9, matches no case and gives empty text.
 */
#include "report/ReportTables.h"

namespace report {

std::string acPowerText(std::uint8_t acLineStatus) {
    switch (acLineStatus) {
        case 0: return "Desconectado";
        case 1: return "Conectado";
        case 255: return "Desconocido";
        default: return "";
    }
}

std::string batteryText(std::uint8_t batteryFlag) {
    switch (batteryFlag) {
        case 0: return "Desconocido";
        case 1: return "Alta";
        case 2: return "Baja";
        case 4: return "Crítica";
        case 8: return "Cargando";
        case 128: return "No posee Batería";
        case 255: return "Desconocido";
        default: return "";
    }
}

}  // namespace report
