// The About window on Windows' own platform: its link to Windows' About box, its window region, its
// closing keys, and its report and memory panel from this computer's own facts.

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QString>
#include <QTest>
#include <memory>
#include <string>
#include <utility>
#include <windows.h>

#include "about/WindowsSystemAbout.h"
#include "about/frmAbout.h"
#include "controls/ClickableLabel.h"
#include "controls/TextBox.h"
#include "platform/ShapedWindow.h"
#include "support/Controls.h"
#include "support/TextHelpers.h"
#include "support/WindowManager.h"
#include "support/about/AboutFakes.h"

namespace {

HWND handleOf(QWidget& window) { return reinterpret_cast<HWND>(window.winId()); }

// What ShellAboutW would have been given.
struct ShellAboutSeen {
    int calls = 0;
    HWND owner = nullptr;
    std::wstring application;
    std::wstring other;
    bool icon = false;
};

class WindowsAboutWindowTest : public ::testing::Test {
protected:
    void open(about::AboutContext context) {
        window = std::make_unique<about::frmAbout>(std::move(context));
        window->show();
        ASSERT_TRUE(activate(window.get()));
    }
    about::AboutContext fakes() { return fakeAboutContext(music, links, facts); }

    RecordingMusic music;
    RecordingLinks links;
    FakeSystemFacts facts;
    std::unique_ptr<about::frmAbout> window;
};

}  // namespace

TEST_F(WindowsAboutWindowTest, TheWindowsLinkOpensShellAboutOverTheWindow) {
    ShellAboutSeen seen;
    about::AboutContext context = fakes();
    context.systemAbout = [&seen](const about::SystemAboutRequest& request) {
        about::showShellAbout(request, [&seen](HWND owner, const std::wstring& application, const std::wstring& other,
                                               HICON icon) {
            ++seen.calls;
            seen.owner = owner;
            seen.application = application;
            seen.other = other;
            seen.icon = icon != nullptr;
        });
    };
    open(std::move(context));
    QTest::mouseClick(control<controls::ClickableLabel>(*window, QStringLiteral("imgWin")), Qt::LeftButton, {},
                      QPoint(5, 5));
    ASSERT_EQ(seen.calls, 1);
    EXPECT_NE(seen.owner, nullptr);
    EXPECT_EQ(seen.owner, handleOf(*window));
    EXPECT_EQ(seen.application, L"Velnora");
    EXPECT_EQ(seen.other, L"Creado por Tolvek \u00A9 2026");
    EXPECT_TRUE(seen.icon);
}

// Outside the panel and in a grille's gaps the desktop shows; the panel's face and its controls do not.
TEST_F(WindowsAboutWindowTest, TheRegionCutsOutThePanelsSurroundingsAndGrilles) {
    open(fakes());
    const HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(handleOf(*window), region), ERROR);
    const QImage drawn = window->grab().toImage();
    struct Case { QPoint at; bool shown; };
    const Case table[] = {{{2, 2}, false}, {{598, 358}, false}, {{100, 300}, true}, {{300, 20}, true},
                          {{150, 250}, true}, {{300, 250}, true}};
    for (const Case& c : table)
        EXPECT_EQ(PtInRegion(region, c.at.x(), c.at.y()) != 0, c.shown) << c.at.x() << "," << c.at.y();
    // No pixel of the key colour stays inside the region.
    int keyShown = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) == platform::KeyColour && PtInRegion(region, x, y)) ++keyShown;
    DeleteObject(region);
    EXPECT_EQ(keyShown, 0);
}

TEST_F(WindowsAboutWindowTest, EnterAndEscCloseIt) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        open(fakes());
        QTest::keyClick(window.get(), key);
        EXPECT_FALSE(window->isVisible()) << key;
    }
}

// This computer's facts, read on their own thread, fill the report's 36 lines when they come.
TEST_F(WindowsAboutWindowTest, TheReportFillsItsLinesFromThisComputer) {
    about::AboutContext context = fakes();
    context.facts = nullptr;
    context.factsThread = nullptr;
    open(std::move(context));
    const auto* report = control<controls::TextBox>(*window, QStringLiteral("txtDatos"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !report->text().empty(); }, 30000));
    const auto lines = linesOf(report->text());
    ASSERT_EQ(lines.size(), 36u);
    EXPECT_EQ(lines[0].rfind("Nombre de PC        : ", 0), 0u) << lines[0];
    EXPECT_GT(lines[0].size(), std::string("Nombre de PC        : ").size());
}

// The memory panel shows this computer's memory and time since start, and its timer fills it again:
// emptied, it comes back with the same four lines.
TEST_F(WindowsAboutWindowTest, TheMemoryPanelShowsThisComputersMemoryAndRefreshes) {
    about::AboutContext context = fakes();
    context.facts = nullptr;
    context.factsThread = nullptr;
    open(std::move(context));
    auto* panel = control<controls::TextBox>(*window, QStringLiteral("txtDatoVari"));
    const auto fourLines = [&] {
        const auto lines = linesOf(panel->text());
        return lines.size() == 4 && lines[0].rfind("Memoria Fis. Total  : ", 0) == 0 &&
               lines[1].rfind("Porc. Memoria Libre : ", 0) == 0 && lines[2].rfind("Memoria Fis. Disp.  : ", 0) == 0 &&
               lines[3].rfind("Tiempo PC Encendida : ", 0) == 0 && lines[3].ends_with(" Minutos");
    };
    ASSERT_TRUE(QTest::qWaitFor(fourLines, 30000)) << panel->text();
    panel->setText("");
    EXPECT_TRUE(QTest::qWaitFor(fourLines, 30000)) << panel->text();
}
