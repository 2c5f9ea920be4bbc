/*
 * Checks buildReport, which turns a facts::MachineFacts, a sound device count and the separators
 * into the report's 36 labelled lines. The lines are joined by line ends, with none after the
 * last. The helper line splits the text with linesOf and returns one line by its 1-based number.
 * So most tests change a few fields of a default MachineFacts and read only the lines those fields
 * feed. laptop fills every field for the test of the full order.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "report/SystemReport.h"
#include "support/TextHelpers.h"
#include "system/facts/SystemFacts.h"

using namespace report;

namespace {

const facts::NumberSeparators Point{".", ","};

// at() throws when the report is shorter than the number asked for, so a missing line fails the
// test instead of reading past the end. The default sound count of 1 gives "Si".
std::string line(const facts::MachineFacts& facts, int number, std::int16_t sound = 1) {
    return linesOf(buildReport(facts, sound, Point)).at(static_cast<std::size_t>(number - 1));
}

// facts:: still names the namespace after the local variable called facts is declared, because the
// name before :: is looked up among namespaces and types only.
facts::MachineFacts laptop() {
    facts::MachineFacts facts;
    facts.computerName = "portatil";
    facts.userName = "ana";
    facts.userDomain = "example.org";
    facts.country = "España";
    facts.language = "español de España";
    facts.systemDrive = "/";
    // Each drive kind gets its own line, and roots of the same kind keep their order here, so "/"
    // comes before "/home".
    facts.drives = {{"/", facts::DriveKind::Fixed},          {"/home", facts::DriveKind::Fixed},
                    {"/media/ana/USB", facts::DriveKind::Removable}, {"/mnt/nas", facts::DriveKind::Network},
                    {"/tmp", facts::DriveKind::RamDisk},     {"/media/ana/DVD", facts::DriveKind::CdRom}};
    facts.mouseButtons = 3;
    // A Screen is width, height, bits per pixel and planes; 24 bits on one plane gives 2^24 =
    // 16,777,216 colours.
    facts.screen = facts::Screen{1920, 1080, 24, 1};
    facts.platform = "Linux";
    facts.systemName = "Debian GNU/Linux 12 (bookworm)";
    facts.systemVersion = "6.1";
    facts.systemBuild = "0";
    facts.directXVersion = "9.0c";
    facts.board = facts::Board{"LENOVO", "20QDS3E200"};
    facts.processorName = "Intel(R) Core(TM) i7-8750H CPU @ 2.20GHz";
    facts.processorArchitecture = "AMD64";
    facts.processorIdentifier = "Intel64 Family 6 Model 158 Stepping 10, GenuineIntel";
    facts.processorLevel = "6";
    facts.processorRevision = "9e0a";
    facts.processorCount = "12";
    // In the power tables, 1 is "Conectado" for the mains and 8 is "Cargando" for the battery.
    facts.acLineStatus = 1;
    facts.batteryFlag = 8;
    // windowsFolder is left unset, so the "Carpeta de Windows" line ends after its label.
    facts.systemRoot = "/";
    facts.programFiles = "/usr/bin";
    facts.userProfile = "/home/ana";
    facts.temp = facts.tmp = "/tmp";
    facts.path = "/usr/local/bin:/usr/bin:/bin";
    return facts;
}

}  // namespace

TEST(SystemReport, HasItsThirtySixLinesInOrder) {
    const std::string report = buildReport(laptop(), 1, Point);
    const std::vector<std::string> expected = {
        "Nombre de PC        : portatil",
        "Nombre Usuario      : ana",
        "Usuario de Dominio  : example.org",
        "Ubicación           : España",
        "Idioma              : español de España",
        "Disco del Sistema   : / ",
        "Discos Removibles   : /media/ana/USB ",
        "Discos Duros        : / /home ",
        "Discos de Red       : /mnt/nas ",
        "Discos RAMS         : /tmp ",
        "Cd-Roms             : /media/ana/DVD ",
        "Botones en el Mouse : 3",
        "Tarjeta de Sonido   : Si",
        "Resolución          : 1920 X 1080",
        "Colores en pantalla : 16,777,216",
        "Plataforma          : Linux",
        "Sistema Operativo   : Debian GNU/Linux 12 (bookworm)",
        "Versión de Windows  : 6.1",
        "Compilación         : 0",
        "Versión DirectX     : 9.0c",
        "Placa Base          : LENOVO 20QDS3E200",
        "Procesador          : Intel(R) Core(TM) i7-8750H CPU @ 2.20GHz",
        "Arq. del procesador : AMD64",
        "Id. del procesador  : Intel64 Family 6 Model 158 Stepping 10, GenuineIntel",
        "Nivel de Procesador : 6",
        "Rev. del Procesador : 9e0a",
        "Num. de Procesadores: 12",
        "Estado Energía (AC) : Conectado",
        "Estado Batería      : Cargando",
        "Carpeta Raíz        : /",
        "Carpeta de Windows  : ",
        "Arch. de Programas  : /usr/bin",
        "Carpeta del Perfil  : /home/ana",
        "Carpeta Temporal    : /tmp",
        "Carpeta TMP         : /tmp",
        "Rutas por Defecto   : /usr/local/bin:/usr/bin:/bin",
    };
    EXPECT_EQ(linesOf(report), expected);
    // The last two characters are not CRLF, so the report has no line end after its last line.
    EXPECT_NE(report.substr(report.size() - 2), "\r\n");
}

TEST(SystemReport, MissingSourcesLeaveEmptyTextAfterTheirLabels) {
    facts::MachineFacts none;
    // 255 is the unknown mains byte and 128 the no-battery byte, whose texts show even with
    // nothing else read.
    none.acLineStatus = 255;
    none.batteryFlag = 128;
    // A sound count of 0 gives "No", as the other tests also show.
    const std::vector<std::string> lines = linesOf(buildReport(none, 0, Point));
    ASSERT_EQ(lines.size(), std::size_t(ReportLineCount));
    EXPECT_EQ(lines[5], "Disco del Sistema   : ");
    // The mouse and resolution lines stop at the colon, with no trailing blank, when their value
    // is missing, unlike the other empty lines.
    EXPECT_EQ(lines[11], "Botones en el Mouse :");
    EXPECT_EQ(lines[12], "Tarjeta de Sonido   : No");
    EXPECT_EQ(lines[13], "Resolución          :");
    EXPECT_EQ(lines[14], "Colores en pantalla : ");
    EXPECT_EQ(lines[20], "Placa Base          : ");
    // The power lines follow their tables whatever was read.
    EXPECT_EQ(lines[27], "Estado Energía (AC) : Desconocido");
    EXPECT_EQ(lines[28], "Estado Batería      : No posee Batería");
    // These are the lines not checked above. For each one, the length equals the position of the
    // first ": " plus two only when nothing follows that separator.
    for (const int number : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 27, 30, 31, 32, 33,
                             34, 35, 36}) {
        const std::string& text = lines.at(static_cast<std::size_t>(number - 1));
        EXPECT_EQ(text.size(), text.find(": ") + 2) << text;  // nothing after the label
    }
}

// Each root is followed by a blank. A kind with no drive leaves its line as the label and its
// blank.
TEST(SystemReport, DriveListsFollowTheWindowsForm) {
    facts::MachineFacts facts;
    facts.drives = {{"C:\\", facts::DriveKind::Fixed}, {"E:\\", facts::DriveKind::CdRom}};
    EXPECT_EQ(line(facts, 7), "Discos Removibles   : ");
    EXPECT_EQ(line(facts, 8), "Discos Duros        : C:\\ ");
    EXPECT_EQ(line(facts, 9), "Discos de Red       : ");
    EXPECT_EQ(line(facts, 10), "Discos RAMS         : ");
    EXPECT_EQ(line(facts, 11), "Cd-Roms             : E:\\ ");
    facts.drives = {{"C:\\", facts::DriveKind::Fixed}, {"D:\\", facts::DriveKind::Fixed}};
    EXPECT_EQ(line(facts, 8), "Discos Duros        : C:\\ D:\\ ");
}

TEST(SystemReport, ScreenAndMouseForms) {
    struct Case { int bits, planes; const char* colours; };
    // The count is 2 to the power of bits times planes, so 16 bits on one plane and 8 bits on two
    // planes both give 65,536.
    const Case cases[] = {{8, 1, "256"}, {16, 1, "65,536"}, {32, 1, "4,294,967,296"}, {8, 2, "65,536"}};
    facts::MachineFacts facts;
    for (const auto& c : cases) {
        facts.screen = facts::Screen{1024, 768, c.bits, c.planes};
        EXPECT_EQ(line(facts, 15), std::string("Colores en pantalla : ") + c.colours);
    }
    EXPECT_EQ(line(facts, 14), "Resolución          : 1024 X 768");
    // A count of zero still prints "0", unlike a missing count, which prints nothing.
    facts.mouseButtons = 0;
    EXPECT_EQ(line(facts, 12), "Botones en el Mouse : 0");
    facts.mouseButtons = 3;
    EXPECT_EQ(line(facts, 12), "Botones en el Mouse : 3");
    EXPECT_EQ(linesOf(buildReport(facts, 1, {",", "."})).at(14), "Colores en pantalla : 65.536");
}

TEST(SystemReport, SoundCardAndBoardForms) {
    facts::MachineFacts facts;
    EXPECT_EQ(line(facts, 13, 0), "Tarjeta de Sonido   : No");
    // A negative count also gives "No", while 1 and 2 give "Si".
    EXPECT_EQ(line(facts, 13, -1), "Tarjeta de Sonido   : No");
    EXPECT_EQ(line(facts, 13, 2), "Tarjeta de Sonido   : Si");
    facts.board = facts::Board{"ASUSTeK COMPUTER INC.", ""};  // a vendor and no name
    // A board with an empty product keeps the blank after the vendor.
    EXPECT_EQ(line(facts, 21), "Placa Base          : ASUSTeK COMPUTER INC. ");
}
