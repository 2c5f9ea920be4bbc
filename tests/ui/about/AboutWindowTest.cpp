#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QLabel>
#include <QLatin1String>
#include <QRect>
#include <QRegion>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "about/frmAbout.h"
#include "controls/ClickableLabel.h"
#include "controls/TextBox.h"
#include "support/AccessibleTree.h"
#include "support/ModalScript.h"
#include "support/about/AboutFakes.h"
#include "support/about/AboutWindowFixture.h"
#include "system/facts/SystemFacts.h"

namespace {

class AboutWindowTest : public AboutWindowFixture {
protected:
    QWidget* child(const char* name) const { return window->findChild<QWidget*>(QLatin1String(name)); }
};

}  // namespace

TEST_F(AboutWindowTest, ControlsSitWhereTheyBelong) {
    open();
    EXPECT_EQ(window->size(), QSize(601, 361));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    struct Case { const char* name; QRect geometry; };
    const Case table[] = {
        {"lblAutor", QRect(181, 56, 251, 15)},   {"imgCorreo", QRect(128, 104, 32, 32)},
        {"imgDonar", QRect(186, 104, 46, 28)},   {"imgCC", QRect(259, 104, 88, 31)},
        {"imgWin", QRect(373, 104, 32, 32)},     {"imgWeb", QRect(432, 104, 32, 32)},
        {"AntoIz", QRect(0, 32, 65, 128)},       {"AntoDe", QRect(528, 32, 65, 128)},
        {"picIcon", QRect(133, 48, 36, 36)},     {"cmdSound", QRect(424, 48, 36, 36)},
        {"fraAbout", QRect(125, 88, 345, 6)},    {"txtDatoVari", QRect(125, 144, 345, 65)},
        {"cmdCopy", QRect(442, 144, 28, 38)},    {"txtDatos", QRect(125, 208, 345, 89)},
        {"cmdOK", QRect(268, 306, 60, 30)},      {"Anto0", QRect(48, 448, 57, 41)},
        {"Anto5", QRect(368, 448, 57, 41)},
    };
    for (const auto& c : table) {
        QWidget* widget = child(c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
    }
    EXPECT_EQ(label("lblTitle")->pos(), QPoint(125, 16));
    // Buttons, text boxes and the frame lie above the shapes and labels.
    EXPECT_TRUE(pane("txtDatoVari")->locked());
    EXPECT_TRUE(pane("txtDatos")->locked());
    EXPECT_EQ(pane("txtDatoVari")->text(), "Memoria Fis. Total  :\r\nPorc. Memoria Libre :\r\n"
                                          "Memoria Fis. Disp.  :\r\nTiempo PC Encendida :\r\n");
    struct Tip { const char* name; const char* tip; };
    const Tip tips[] = {{"imgCorreo", "Email"}, {"imgDonar", "Donar"},     {"imgCC", "Creative Commons"},
                        {"imgWin", "Windows"},  {"imgWeb", "Web"},         {"picIcon", "Icono"},
                        {"cmdSound", "Música"}, {"cmdCopy", "Copiar"},     {"cmdOK", "Aceptar"}};
    for (const auto& t : tips) EXPECT_EQ(child(t.name)->toolTip(), QString::fromUtf8(t.tip)) << t.name;
    EXPECT_EQ(button("cmdSound")->text(), QStringLiteral("U"));
    EXPECT_EQ(button("cmdCopy")->text(), QStringLiteral("4"));
    EXPECT_EQ(button("cmdOK")->text(), QStringLiteral("a"));
    EXPECT_EQ(child("imgCC")->cursor().hotSpot(), QPoint(6, 0));
}

TEST_F(AboutWindowTest, LoadSetsTheTextsAndTheShape) {
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Acerca de Velnora"));
    EXPECT_EQ(label("lblTitle")->text(), QStringLiteral("Velnora v.1.0.11"));
    EXPECT_EQ(label("lblAutor")->text(), QStringLiteral("Creado por Tolvek © 2026"));
    const QRegion shape = window->mask();
    EXPECT_FALSE(shape.contains(QPoint(10, 300)));    // outside the panel
    EXPECT_TRUE(shape.contains(QPoint(150, 75)));     // the panel's face
    EXPECT_FALSE(shape.contains(QPoint(30, 60)));     // around a torch that has not burnt yet
    // A grille is mostly see-through, but its lattice is not.
    int seeThrough = 0, shown = 0;
    for (int y = 100; y < 290; ++y) (shape.contains(QPoint(100, y)) ? shown : seeThrough)++;
    EXPECT_GT(seeThrough, 100);
    EXPECT_GT(shown, 10);
}

TEST_F(AboutWindowTest, TorchesRunThroughTheSixFramesInStep) {
    open();
    auto* tmrImg = timer("tmrImg");
    EXPECT_EQ(tmrImg->interval(), 135);
    EXPECT_EQ(timer("tmrAbout")->interval(), 1000);
    // Ticked by hand from here. On a slow machine the timer may have ticked while the window
    // opened: the torches are empty until the first tick, and go on from the frame they reached.
    tmrImg->stop();
    const int reached = window->torchFrame();
    EXPECT_EQ(label("AntoIz")->pixmap().isNull(), reached == 0);
    for (int step = 0; step < 8; ++step) {
        const int frame = (reached + step) % 6;
        window->tmrImg_Timer();
        const qint64 shown = torch(frame)->pixmap().cacheKey();
        EXPECT_EQ(label("AntoIz")->pixmap().cacheKey(), shown) << frame;
        EXPECT_EQ(label("AntoDe")->pixmap().cacheKey(), shown) << frame;
    }
    EXPECT_TRUE(window->mask().contains(QPoint(32, 100)));  // the torch's handle is shown now
}

// The window opens with the keyboard where Enter closes it.
TEST_F(AboutWindowTest, EnterEscAndOkCloseFromWhereTheWindowOpens) {
    const std::function<void()> ways[] = {
        [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); },
        [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter); },
        [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
        [&] { button("cmdOK")->click(); },
    };
    for (const auto& closeWay : ways) {
        open();
        EXPECT_EQ(QApplication::focusWidget(), button("cmdOK"));
        closeWay();
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(links.opened.empty());
    }
}

// From the read-only boxes (where the copy button leaves the focus) and the links, Enter and Esc
// close the window and open nothing; on a focused button Enter presses that button.
TEST_F(AboutWindowTest, EnterAndEscCloseFromTheBoxesAndLinksAndEnterPressesAFocusedButton) {
    struct Case { const char* focus; Qt::Key key; };
    const Case closing[] = {{"txtDatos", Qt::Key_Return}, {"txtDatos", Qt::Key_Escape}, {"txtDatoVari", Qt::Key_Enter},
                            {"txtDatoVari", Qt::Key_Escape}, {"cmdOK", Qt::Key_Return}, {"imgCorreo", Qt::Key_Return},
                            {"imgWeb", Qt::Key_Enter}, {"imgDonar", Qt::Key_Escape}};
    for (const auto& c : closing) {
        open();
        QWidget* focus = window->findChild<QWidget*>(QLatin1String(c.focus));
        focus->setFocus();
        QTest::keyClick(focus, c.key);
        EXPECT_FALSE(window->isVisible()) << c.focus << " " << c.key;
        EXPECT_TRUE(links.opened.empty()) << c.focus << " " << c.key;
    }

    open();
    button("cmdCopy")->click();  // the focus goes to the memory panel
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());

    open();
    button("cmdSound")->setFocus();
    QTest::keyClick(button("cmdSound"), Qt::Key_Return);
    EXPECT_EQ(button("cmdSound")->text(), QStringLiteral("V"));
    EXPECT_TRUE(window->isVisible());
}

// A sound system that does not answer until the test lets it: the count, like a sound server that
// hangs, holds only the music thread.
class SlowMusic : public RecordingMusic {
public:
    SlowMusic() : RecordingMusic(1) {}
    int deviceCount() override {
        asked = true;
        std::unique_lock lock(mutex_);
        answer_.wait(lock, [this] { return answered_; });
        return RecordingMusic::deviceCount();
    }
    std::atomic<bool> asked = false;
    void answer() {
        {
            const std::lock_guard lock(mutex_);
            answered_ = true;
        }
        answer_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable answer_;
    bool answered_ = false;
};

TEST(AboutWindowMusic, TheWindowOpensAtOnceWhileTheSoundSystemDoesNotAnswer) {
    SlowMusic music;
    RecordingLinks links;
    about::AboutContext context = fakeAboutContext(music, links);
    context.musicThread = {};  // the program's own music thread
    about::frmAbout about(std::move(context));
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    ASSERT_TRUE(QTest::qWaitFor([&] { return music.asked.load(); }));
    EXPECT_EQ(about.soundDeviceCount(), 0);  // not counted yet, and the window goes on
    music.answer();
    EXPECT_TRUE(QTest::qWaitFor([&] { return about.soundDeviceCount() == 1; }));
    about.close();
    ASSERT_TRUE(waitUntilMusicSettled());
    EXPECT_EQ(music.calls, (std::vector<std::string>{"PlayTune(101,0,0)", "PlayTune(0,0,0)"}));
}

TEST_F(AboutWindowTest, MusicStartsAndStopsOnlyWithASoundDevice) {
    open(0);
    button("cmdOK")->click();
    EXPECT_EQ(window->soundDeviceCount(), 0);
    EXPECT_TRUE(sound->calls.empty());

    open(2);
    EXPECT_EQ(window->soundDeviceCount(), 2);
    EXPECT_EQ(sound->calls, (std::vector<std::string>{"PlayTune(101,0,0)"}));
    button("cmdOK")->click();
    EXPECT_EQ(sound->calls, (std::vector<std::string>{"PlayTune(101,0,0)", "PlayTune(0,0,0)"}));
}

TEST_F(AboutWindowTest, MusicButtonPausesAndResumesWithOrWithoutADevice) {
    for (const int devices : {0, 1}) {
        open(devices);
        sound->calls.clear();
        button("cmdSound")->click();
        EXPECT_EQ(button("cmdSound")->text(), QStringLiteral("V"));
        button("cmdSound")->click();
        EXPECT_EQ(button("cmdSound")->text(), QStringLiteral("U"));
        EXPECT_EQ(sound->calls, (std::vector<std::string>{"PauseTune", "ResumeTune"}));

        button("cmdSound")->setText(QStringLiteral("u"));  // any other caption does nothing
        button("cmdSound")->click();
        EXPECT_EQ(button("cmdSound")->text(), QStringLiteral("u"));
        EXPECT_EQ(sound->calls.size(), 2u);
    }
}

TEST_F(AboutWindowTest, PressesDragFromTheBackgroundLabelsIconBarAndTorchesOnly) {
    open();
    window->tmrImg_Timer();
    struct Case { QWidget* target; QPoint at; bool drags; };
    const Case cases[] = {
        {window.get(), QPoint(150, 75), true},  // the panel's face, where only shapes are drawn
        {label("lblTitle"), QPoint(5, 5), true},
        {label("lblAutor"), QPoint(5, 5), true},
        {label("picIcon"), QPoint(5, 5), true},
        {widget("fraAbout"), QPoint(5, 2), true},
        {label("AntoIz"), QPoint(30, 100), true},
        {label("AntoDe"), QPoint(30, 100), true},
        {button("cmdOK"), QPoint(5, 5), false},
        {button("cmdSound"), QPoint(5, 5), false},
        {button("cmdCopy"), QPoint(5, 5), false},
        {pane("txtDatos"), QPoint(5, 5), false},
        {pane("txtDatoVari"), QPoint(5, 5), false},
        {link("imgCC"), QPoint(5, 5), false},
        {link("imgWeb"), QPoint(5, 5), false},
    };
    for (const auto& c : cases) {
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            QSignalSpy drags(window.get(), &about::frmAbout::dragStarted);
            QTest::mousePress(c.target, button, {}, c.at);
            QTest::mouseRelease(c.target, button, {}, c.at);
            EXPECT_EQ(drags.count(), c.drags ? 1 : 0) << c.target->objectName().toStdString() << " " << button;
        }
    }
}

TEST_F(AboutWindowTest, LinksGoToTheirTargetsThroughTheOpener) {
    open();
    for (controls::ClickableLabel* image : {link("imgCC"), link("imgDonar"), link("imgWeb"), link("imgCorreo")})
        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(links.opened.size(), 4u);
    EXPECT_EQ(links.opened[0].toString(), QStringLiteral("https://creativecommons.org/licenses/by-nc-nd/4.0/deed.es"));
    EXPECT_EQ(links.opened[1].toString(), QStringLiteral("https://velnora.example/donar"));
    EXPECT_EQ(links.opened[2].toString(), QStringLiteral("https://velnora.example/velnora"));
    EXPECT_EQ(links.opened[3].toEncoded(),
              QByteArray("mailto:tolvek@velnora.example?Subject=Acerca%20del%20software%20velnora"
                         "&body=Estimado%20Tolvek%2C%20le%20env%C3%ADo%20este%20Email%20para%20felicitarlo%20por%20tan%20"
                         "grandioso%20software%2C%20y%20adem%C3%A1s%20para%20expresarle%20el%20siguiente%20comentario%3A%20"));
}

// The mail subject names the program as the user started it, without folder and extension; a
// program started under another name gives that name.
TEST(AboutWindowMail, TheSubjectCarriesTheNameTheProgramWasStartedBy) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("velnora"), QStringLiteral("velnora")},
        {QStringLiteral("/usr/bin/velnora"), QStringLiteral("velnora")},
        {QStringLiteral("./Notas Secretas.bin"), QStringLiteral("Notas%20Secretas")},
        {QString(), QFileInfo(QCoreApplication::arguments().value(0)).completeBaseName()},
    };
    for (const auto& [startedAs, subjectName] : cases) {
        RecordingMusic music;
        RecordingLinks links;
        about::AboutContext context = fakeAboutContext(music, links);
        context.startedAs = startedAs;
        about::frmAbout about(std::move(context));
        QTest::mouseClick(control<controls::ClickableLabel>(about, QStringLiteral("imgCorreo")), Qt::LeftButton, {},
                          QPoint(5, 5));
        ASSERT_EQ(links.opened.size(), 1u);
        EXPECT_TRUE(links.opened[0].toEncoded().contains("?Subject=Acerca%20del%20software%20" + subjectName.toUtf8() +
                                                         "&body="))
            << links.opened[0].toEncoded().toStdString();
    }
}

// Each click asks for the system's box over the window, with the main window's icon and the year
// read at that click.
TEST_F(AboutWindowTest, SystemIconOpensTheSystemBoxOverTheWindow) {
    open();
    ModalScript script;
    BoxSeen seen;
    script.answerBox(QStringLiteral("Aceptar"), &seen);
    QTest::mouseClick(link("imgWin"), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, QStringLiteral("Acerca del sistema"));
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(systemAboutAsked.size(), 1u);
    EXPECT_EQ(systemAboutAsked[0].owner, window.get());
    EXPECT_EQ(systemAboutAsked[0].icon, fakeMainIcon().pixmap(32, 32).toImage());
    EXPECT_EQ(systemAboutAsked[0].year, 2026);
}

TEST_F(AboutWindowTest, ScreenReadersHearSpanishNamesAndNoDecorations) {
    open();
    const std::vector<AccessibleNode> tree = accessibleTree(window.get());
    QStringList heard;
    for (const AccessibleNode& node : tree) {
        // Scroll bars and the boxes' inner areas are the toolkit's own and are heard by their role.
        if (node.role == QAccessible::ScrollBar || node.role == QAccessible::Client) continue;
        EXPECT_FALSE(node.name.isEmpty()) << "an unnamed element, role " << node.role;
        EXPECT_NE(node.role, QAccessible::Graphic) << node.name.toStdString();
        heard << node.name;
    }
    for (const char* name : {"Escribir al autor", "Donar", "Licencia Creative Commons", "Acerca del sistema",
                             "Página web de Velnora", "Memoria", "Informe del sistema", "Música",
                             "Copiar el informe", "Aceptar"})
        EXPECT_TRUE(heard.contains(QString::fromUtf8(name))) << name;
    // The torches, the frame store, the icon and the separator bar are decoration.
    for (const AccessibleNode& node : tree) {
        const QString object = node.object ? node.object->objectName() : QString();
        EXPECT_FALSE(object.startsWith(QLatin1String("Anto")) || object == QLatin1String("picIcon") ||
                     object == QLatin1String("fraAbout"))
            << object.toStdString();
    }
}

TEST_F(AboutWindowTest, LinksAreReachedByKeyboardAndPressedThroughTheirAction) {
    open();
    link("imgWeb")->setFocus();
    QTest::keyClick(link("imgWeb"), Qt::Key_Space);
    link("imgDonar")->setFocus();
    QTest::keyClick(link("imgDonar"), Qt::Key_Space);
    const std::vector<AccessibleNode> tree = accessibleTree(window.get());
    const auto licence = std::find_if(tree.begin(), tree.end(), [](const AccessibleNode& n) {
        return n.name == QLatin1String("Licencia Creative Commons");
    });
    ASSERT_NE(licence, tree.end());
    EXPECT_EQ(licence->role, QAccessible::Link);
    ASSERT_TRUE(pressAccessible(*licence));
    ASSERT_TRUE(QTest::qWaitFor([&] { return links.opened.size() == 3u; }));  // the press runs after the call
    EXPECT_EQ(links.opened[0].toString(), QStringLiteral("https://velnora.example/velnora"));
    EXPECT_EQ(links.opened[1].toString(), QStringLiteral("https://velnora.example/donar"));
    EXPECT_EQ(links.opened[2].toString(), QStringLiteral("https://creativecommons.org/licenses/by-nc-nd/4.0/deed.es"));
}

// A screen reader hears the title line and the maker label as the window's description when it
// opens; the labels say they describe the window, so they are not read out again as loose text.
// Each link's description says what it does, apart from its name; the tool tips stay as they are.
TEST_F(AboutWindowTest, ScreenReadersHearTheVersionAndWhatEachLinkDoes) {
    open();
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(window.get());
    EXPECT_EQ(dialog->text(QAccessible::Description), QStringLiteral("Velnora v.1.0.11\nCreado por Tolvek © 2026"));
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    const QAccessible::Relation describedByTheLabel = QAccessible::Described;
#else
    const QAccessible::Relation describedByTheLabel = QAccessible::Labelled;
#endif
    for (const char* name : {"lblTitle", "lblAutor"}) {
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(label(name));
        EXPECT_EQ(text->text(QAccessible::Name), label(name)->text());
        const auto relations = text->relations();
        ASSERT_EQ(relations.size(), 1) << name;
        EXPECT_EQ(relations.first().first, dialog);
        EXPECT_EQ(relations.first().second, describedByTheLabel);
    }

    const std::pair<const char*, const char*> tips[] = {
        {"imgCorreo", "Email"}, {"imgDonar", "Donar"}, {"imgCC", "Creative Commons"}, {"imgWin", "Windows"}, {"imgWeb", "Web"}};
    for (const auto& [name, tip] : tips) {
        EXPECT_EQ(link(name)->toolTip(), QString::fromUtf8(tip));
        QAccessibleInterface* image = QAccessible::queryAccessibleInterface(link(name));
        const QString described = image->text(QAccessible::Description);
        EXPECT_TRUE(described.startsWith(QLatin1String("Abre")) || described.startsWith(QLatin1String("Muestra")))
            << described.toStdString();
        EXPECT_FALSE(described.contains(image->text(QAccessible::Name))) << name;
        EXPECT_FALSE(described.contains(QString::fromUtf8(tip))) << name;
    }
}

// The music button is a toggle for screen readers: pressed while the music plays, and each press
// flips it with the caption.
TEST_F(AboutWindowTest, TheMusicButtonTellsWhetherTheMusicPlays) {
    open(1);
    QAccessibleInterface* music = QAccessible::queryAccessibleInterface(button("cmdSound"));
    EXPECT_EQ(music->text(QAccessible::Name), QStringLiteral("Música"));
    EXPECT_TRUE(music->state().checkable);
    EXPECT_EQ(button("cmdSound")->text(), QStringLiteral("U"));
    EXPECT_TRUE(music->state().checked);
    QTest::keyClick(button("cmdSound"), Qt::Key_Space);
    EXPECT_EQ(button("cmdSound")->text(), QStringLiteral("V"));
    EXPECT_FALSE(music->state().checked);
    QTest::keyClick(button("cmdSound"), Qt::Key_Space);
    EXPECT_EQ(button("cmdSound")->text(), QStringLiteral("U"));
    EXPECT_TRUE(music->state().checked);
}

// The copy leaves the keyboard on the memory panel, as it always did, and says what it did.
TEST_F(AboutWindowTest, TheCopyButtonSaysThatTheReportWasCopied) {
    open();
    button("cmdCopy")->click();
    EXPECT_EQ(heard.messages, QStringList{QStringLiteral("Se copió el informe al portapapeles.")});
    EXPECT_EQ(heard.sources, QList<QWidget*>{button("cmdCopy")});
    EXPECT_TRUE(pane("txtDatoVari")->hasFocus());
}

// The memory panel is refreshed under the reader's caret: it stays on its line, in front of the
// same label, and a selection keeps its ends, while the values change.
TEST_F(AboutWindowTest, TheMemoryPanelRefreshesAroundTheCaret) {
    open();
    controls::TextBox* panel = pane("txtDatoVari");
    window->tmrAbout_Timer();
    const std::string before = panel->text();
    const int secondLine = static_cast<int>(before.find("\r\n")) + 2;
    panel->setFocus();
    panel->setSelStart(secondLine);
    QTest::keyClick(panel, Qt::Key_End, Qt::ShiftModifier);
    const std::string line = panel->selText();
    facts.memoryStatus.availableBytes = 1ull << 30;  // 8 GB of which 1 GB free
    facts.memoryStatus.millisecondsSinceBoot += 60000;
    window->tmrAbout_Timer();
    ASSERT_NE(panel->text(), before);
    EXPECT_EQ(panel->selStart(), secondLine);
    const std::string changedLine = panel->text().substr(secondLine, panel->text().find("\r\n", secondLine) - secondLine);
    EXPECT_EQ(panel->selText(), changedLine);
    EXPECT_NE(changedLine, line);
    QTest::keyClick(panel, Qt::Key_Down);
    EXPECT_EQ(panel->textCursor().blockNumber(), 2);  // the third line
}
