// The About window's report, memory panel and copy button, with a fixed computer behind them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QString>
#include <QTest>
#include <QTimer>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "about/frmAbout.h"
#include "codepage/CodePage.h"
#include "controls/TextBox.h"
#include "report/MemoryPanel.h"
#include "support/ModalScript.h"
#include "support/TextHelpers.h"
#include "support/WindowManager.h"
#include "support/about/AboutFakes.h"
#include "support/about/AboutWindowFixture.h"

namespace {

class AboutReportTest : public AboutWindowFixture {
protected:
    std::string reportLine(int number) const { return linesOf(pane("txtDatos")->text()).at(std::size_t(number - 1)); }
};

}  // namespace

TEST_F(AboutReportTest, ActivationShowsTheMainIconAndTheReportInTheCodePage) {
    facts.machineFacts.userName = "Ωmega";        // not in the code page
    facts.machineFacts.path = "/bin\n/usr/bin";  // a lone line end inside a value
    open(2);
    EXPECT_EQ(label("picIcon")->pixmap().toImage(), fakeMainIcon().pixmap(32, 32).toImage());
    const std::vector<std::string> lines = linesOf(pane("txtDatos")->text());
    ASSERT_EQ(lines.size(), 36u);
    EXPECT_EQ(lines[0], "Nombre de PC        : portatil");
    EXPECT_EQ(lines[1], "Nombre Usuario      : ?mega");
    EXPECT_EQ(lines[3], "Ubicaci\xF3n           : Espa\xF1" "a");
    EXPECT_EQ(lines[12], "Tarjeta de Sonido   : Si");
    EXPECT_EQ(lines[13], "Resoluci\xF3n          : 1024 X 768");
    EXPECT_EQ(lines[14], "Colores en pantalla : 65,536");
    EXPECT_EQ(lines[28], "Estado Bater\xED" "a      : No posee Bater\xED" "a");
    EXPECT_EQ(lines[35], "Rutas por Defecto   : /bin\n/usr/bin");
    // The panel is left alone until the timer's first tick.
    EXPECT_EQ(pane("txtDatoVari")->text(), ::report::DesignMemoryPanel);
}

TEST_F(AboutReportTest, ReportIsRebuiltWhenAnotherWindowOfTheProgramGivesBackTheFocus) {
    open();
    EXPECT_EQ(reportLine(1), "Nombre de PC        : portatil");

    // Coming back from another program is not an activation.
    facts.machineFacts.computerName = "renombrado";
    AnotherProgram elsewhere;
    ASSERT_TRUE(elsewhere.takeFocus());
    ASSERT_TRUE(activate(window.get()));
    EXPECT_EQ(reportLine(1), "Nombre de PC        : portatil");

    // The system About box closing is, and every fact is read again.
    ModalScript script;
    BoxSeen seen;
    script.answerBox(QStringLiteral("Aceptar"), &seen);
    QTest::mouseClick(link("imgWin"), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(seen.shown);
    ASSERT_TRUE(activate(window.get()));  // what the window manager does when the box goes
    EXPECT_EQ(reportLine(1), "Nombre de PC        : renombrado");

    // So is any other window of the program.
    facts.machineFacts.computerName = "otra vez";
    QWidget other;
    other.show();
    ASSERT_TRUE(activate(&other));
    ASSERT_TRUE(activate(window.get()));
    EXPECT_EQ(reportLine(1), "Nombre de PC        : otra vez");
}

TEST_F(AboutReportTest, MemoryPanelShowsTheFourLinesAtEachTick) {
    open();
    window->tmrAbout_Timer();
    EXPECT_EQ(pane("txtDatoVari")->text(),
              "Memoria Fis. Total  : 8 GB\r\n"
              "Porc. Memoria Libre : 50% \r\n"
              "Memoria Fis. Disp.  : 4 GB\r\n"
              "Tiempo PC Encendida : 1.50 Minutos");
    facts.memoryStatus = {0, 0, 1000ull * 3600 * 1000};
    facts.numberSeparators = {",", "\u00A0"};  // a no-break space is in the code page
    window->tmrAbout_Timer();
    EXPECT_EQ(pane("txtDatoVari")->text(),
              "Memoria Fis. Total  : \r\n"
              "Porc. Memoria Libre : \r\n"
              "Memoria Fis. Disp.  : \r\n"
              "Tiempo PC Encendida : 60\xA0" "000,00 Minutos");

    // The timer itself drives the refresh.
    pane("txtDatoVari")->setText("");
    timer("tmrAbout")->setInterval(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pane("txtDatoVari")->text().empty(); }));
}

TEST_F(AboutReportTest, CopyPutsThePanelALineEndAndTheReport) {
    open();
    const QString report = codepage::toClipboardText(pane("txtDatos")->text());
    ASSERT_TRUE(report.startsWith(QStringLiteral("Nombre de PC        : portatil\n")));
    ASSERT_TRUE(report.contains(QStringLiteral("Ubicación           : España\n")));

    // Before the first refresh the panel still holds its labels, with their own line ends.
    QApplication::clipboard()->setText(QStringLiteral("antes"));
    button("cmdCopy")->click();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Memoria Fis. Total  :\nPorc. Memoria Libre :\nMemoria Fis. Disp.  :\n"
                             "Tiempo PC Encendida :\n\n") + report);
    EXPECT_TRUE(pane("txtDatoVari")->hasFocus());

    window->tmrAbout_Timer();
    button("cmdOK")->setFocus();
    button("cmdCopy")->click();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Memoria Fis. Total  : 8 GB\nPorc. Memoria Libre : 50% \nMemoria Fis. Disp.  : 4 GB\n"
                             "Tiempo PC Encendida : 1.50 Minutos\n") + report);
    EXPECT_TRUE(pane("txtDatoVari")->hasFocus());
}
