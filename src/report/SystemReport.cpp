/*
 * Builds the system report from MachineFacts. Drives are sorted into one list per kind, absent
 * optional facts become empty text, and the label and value pairs are joined with CR LF. The
 * helpers only shape values, while buildReport fixes the order of the lines. The array is sized by
 * ReportLineCount, so its initializer cannot list more lines than that.
 */
#include "report/SystemReport.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "report/NumberForms.h"
#include "report/ReportTables.h"

namespace report {
namespace {

// Each drive's root folder followed by one blank, one list per kind.
struct DriveLists {
    // A non-empty list ends with a blank: two fixed drives with roots "A" and "B" give "A B ".
    std::string removable, fixed, network, ramDisk, cdRom;

    explicit DriveLists(const std::vector<facts::Drive>& drives) {
        for (const facts::Drive& drive : drives) listOf(drive.kind) += drive.root + " ";
    }

    std::string& listOf(facts::DriveKind kind) {
        switch (kind) {
            case facts::DriveKind::Removable: return removable;
            case facts::DriveKind::Fixed: return fixed;
            case facts::DriveKind::Network: return network;
            case facts::DriveKind::RamDisk: return ramDisk;
            case facts::DriveKind::CdRom: return cdRom;
        }
        // Reached only for a value outside the five named kinds; such a drive is listed with the
        // fixed ones.
        return fixed;
    }
};

// The blank is added only to a non-empty folder, matching the trailing blank of the drive lists.
std::string withBlank(const std::string& folder) { return folder.empty() ? "" : folder + " "; }

// signedNumber puts a blank before non-negative numbers, which is why this label and the
// resolution's end without a blank: 3 buttons give "Botones en el Mouse : 3".
std::string mouseButtons(const std::optional<int>& buttons) { return buttons ? signedNumber(*buttons) : ""; }

std::string resolution(const std::optional<facts::Screen>& screen) {
    // A 1920 by 1080 screen gives " 1920 X 1080".
    return screen ? signedNumber(screen->width) + " X" + signedNumber(screen->height) : "";
}

std::string colours(const std::optional<facts::Screen>& screen, const facts::NumberSeparators& separators) {
    if (!screen) return "";
    // The count is (2^bitsPerPixel)^planes, worked out in doubles: 24 bits on 1 plane gives
    // 16777216, grouped as "16,777,216".
    return groupedWhole(std::pow(std::pow(2.0, screen->bitsPerPixel), screen->planes), separators);
}

std::string motherboard(const std::optional<facts::Board>& board) {
    // Manufacturer and product are joined by one blank; an absent board gives empty text.
    return board ? board->manufacturer + " " + board->product : "";
}

}  // namespace

std::string buildReport(const facts::MachineFacts& facts, std::int16_t soundDeviceCount, const facts::NumberSeparators& separators) {
    const DriveLists drives(facts.drives);
    // Only the sign of the sound count matters: zero or a negative count shows "No".
    const std::pair<const char*, std::string> lines[ReportLineCount] = {
        {"Nombre de PC        : ", facts.computerName},
        {"Nombre Usuario      : ", facts.userName},
        {"Usuario de Dominio  : ", facts.userDomain},
        {"Ubicación           : ", facts.country},
        {"Idioma              : ", facts.language},
        {"Disco del Sistema   : ", withBlank(facts.systemDrive)},
        {"Discos Removibles   : ", drives.removable},
        {"Discos Duros        : ", drives.fixed},
        {"Discos de Red       : ", drives.network},
        {"Discos RAMS         : ", drives.ramDisk},
        {"Cd-Roms             : ", drives.cdRom},
        {"Botones en el Mouse :", mouseButtons(facts.mouseButtons)},
        {"Tarjeta de Sonido   : ", soundDeviceCount > 0 ? "Si" : "No"},
        {"Resolución          :", resolution(facts.screen)},
        {"Colores en pantalla : ", colours(facts.screen, separators)},
        {"Plataforma          : ", facts.platform},
        {"Sistema Operativo   : ", facts.systemName},
        {"Versión de Windows  : ", facts.systemVersion},
        {"Compilación         : ", facts.systemBuild},
        {"Versión DirectX     : ", facts.directXVersion},
        {"Placa Base          : ", motherboard(facts.board)},
        {"Procesador          : ", facts.processorName},
        {"Arq. del procesador : ", facts.processorArchitecture},
        {"Id. del procesador  : ", facts.processorIdentifier},
        {"Nivel de Procesador : ", facts.processorLevel},
        {"Rev. del Procesador : ", facts.processorRevision},
        {"Num. de Procesadores: ", facts.processorCount},
        {"Estado Energía (AC) : ", acPowerText(facts.acLineStatus)},
        {"Estado Batería      : ", batteryText(facts.batteryFlag)},
        {"Carpeta Raíz        : ", facts.systemRoot},
        {"Carpeta de Windows  : ", facts.windowsFolder},
        {"Arch. de Programas  : ", facts.programFiles},
        {"Carpeta del Perfil  : ", facts.userProfile},
        {"Carpeta Temporal    : ", facts.temp},
        {"Carpeta TMP         : ", facts.tmp},
        {"Rutas por Defecto   : ", facts.path},
    };
    std::string report;
    for (const auto& [label, value] : lines) {
        // The separator is added before every line but the first, so none follows the last. The
        // test works because every label is non-empty.
        if (!report.empty()) report += "\r\n";
        report += label;
        report += value;
    }
    return report;
}

}  // namespace report
