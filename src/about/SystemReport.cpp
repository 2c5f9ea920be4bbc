/*
 * Builds the system report as a fixed sequence of labelled lines joined with CRLF. Drive roots are
 * first sorted into one list per kind, each root followed by one blank. Facts that may be absent
 * (mouse buttons, screen, board) become empty text. The sound card line only says whether the
 * device count is above zero.
 */
#include "SystemReport.h"

#include <cmath>
#include <utility>

#include "NumberForms.h"
#include "ReportTables.h"

namespace about {
namespace {

// Each drive's root folder followed by one blank, one list per kind.
struct DriveLists {
    std::string removable, fixed, network, ramDisk, cdRom;

    explicit DriveLists(const std::vector<Drive>& drives) {
        for (const Drive& drive : drives) listOf(drive.kind) += drive.root + " ";
    }

    // A value outside the listed kinds falls back to the fixed list.
    std::string& listOf(DriveKind kind) {
        switch (kind) {
            case DriveKind::Removable: return removable;
            case DriveKind::Fixed: return fixed;
            case DriveKind::Network: return network;
            case DriveKind::RamDisk: return ramDisk;
            case DriveKind::CdRom: return cdRom;
        }
        return fixed;
    }
};

// An empty folder stays empty; any other gets the same trailing blank as the drive lists.
std::string withBlank(const std::string& folder) { return folder.empty() ? "" : folder + " "; }

std::string mouseButtons(const std::optional<int>& buttons) { return buttons ? SignedNumber(*buttons) : ""; }

std::string resolution(const std::optional<Screen>& screen) {
    return screen ? SignedNumber(screen->width) + " X" + SignedNumber(screen->height) : "";
}

std::string colours(const std::optional<Screen>& screen, const NumberSeparators& separators) {
    if (!screen) return "";
    // The colour count is 2 to the bits per pixel, raised to the number of planes: 8 bits and 1
    // plane give 256, and 16 bits and 1 plane give 65536, before grouping with the separators.
    return GroupedWhole(std::pow(std::pow(2.0, screen->bitsPerPixel), screen->planes), separators);
}

std::string motherboard(const std::optional<Board>& board) {
    // The manufacturer and the product are joined by one blank.
    return board ? board->manufacturer + " " + board->product : "";
}

}  // namespace

std::string BuildReport(const MachineFacts& facts, std::int16_t soundDeviceCount, const NumberSeparators& separators) {
    // The drive lists are built once, before the table reads their five strings.
    const DriveLists drives(facts.drives);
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
        {"Versión DirectX     : ", GetDirectXVersion(facts.directXVersion)},
        {"Placa Base          : ", motherboard(facts.board)},
        {"Procesador          : ", facts.processorName},
        {"Arq. del procesador : ", facts.processorArchitecture},
        {"Id. del procesador  : ", facts.processorIdentifier},
        {"Nivel de Procesador : ", facts.processorLevel},
        {"Rev. del Procesador : ", facts.processorRevision},
        {"Num. de Procesadores: ", facts.processorCount},
        {"Estado Energía (AC) : ", AcPowerText(facts.acLineStatus)},
        {"Estado Batería      : ", BatteryText(facts.batteryFlag)},
        {"Carpeta Raíz        : ", facts.systemRoot},
        {"Carpeta de Windows  : ", facts.windowsFolder},
        {"Arch. de Programas  : ", facts.programFiles},
        {"Carpeta del Perfil  : ", facts.userProfile},
        {"Carpeta Temporal    : ", facts.temp},
        {"Carpeta TMP         : ", facts.tmp},
        {"Rutas por Defecto   : ", facts.path},
    };
    std::string report;
    // Each label is written straight in front of its value, so any spacing comes from the label
    // text itself.
    for (const auto& [label, value] : lines) {
        // The separator goes before every line but the first, so the report never ends in CRLF.
        if (!report.empty()) report += "\r\n";
        report += label;
        report += value;
    }
    return report;
}

}  // namespace about
