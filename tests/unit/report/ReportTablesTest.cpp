/*
 * Checks the power tables: each status byte is compared whole, so a byte with several bits set
 * that is not in the table gets an empty text, not the text of one of its bits.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "report/ReportTables.h"

using namespace report;

TEST(PowerTexts, CompareWholeBytes) {
    struct Case { std::uint8_t byte; const char* ac; const char* battery; };
    const Case cases[] = {
        {0, "Desconectado", "Desconocido"},
        {1, "Conectado", "Alta"},
        {2, "", "Baja"},
        {4, "", "Crítica"},
        {8, "", "Cargando"},
        {9, "", ""},   // high and charging
        {10, "", ""},  // low and charging
        {128, "", "No posee Batería"},
        {255, "Desconocido", "Desconocido"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(acPowerText(c.byte), c.ac) << int(c.byte);
        EXPECT_EQ(batteryText(c.byte), c.battery) << int(c.byte);
    }
}
