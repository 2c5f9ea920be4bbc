// The About window on a real X server: its shape cuts it out of the screen, and it can be dragged.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>

#include "about/frmAbout.h"
#include "support/about/AboutFakes.h"
#include "support/x11/X11Helpers.h"

namespace {

// A plain green window under the About window, so that what shows through is known.
class GreenBackdrop : public QWidget {
public:
    GreenBackdrop() {
        QPalette green = palette();
        green.setColor(QPalette::Window, Qt::green);
        setPalette(green);
        setAutoFillBackground(true);
        setGeometry(100, 100, 820, 560);
    }
};

QColor screenPixel(const QPoint& at) {
    return QApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
}

}  // namespace

TEST(AboutWindowOnScreen, IsCutOutByItsShapeAndMovesWhenDragged) {
    GreenBackdrop below;
    ASSERT_TRUE(showAndWaitUntilActive(&below));
    RecordingMusic sound;
    RecordingLinks links;
    frmAbout about(fakeAboutContext(sound, links));
    ASSERT_TRUE(showAndWaitUntilActive(&about));
    const QPoint origin = about.geometry().topLeft();

    struct Case { QPoint inWindow; bool cutOut; };
    const Case cases[] = {
        {QPoint(10, 300), true},   // outside the panel
        {QPoint(30, 60), true},    // around a torch that has not burnt yet
        {QPoint(150, 75), false},  // the panel's face
    };
    for (const auto& c : cases) {
        const QColor seen = screenPixel(origin + c.inWindow);
        EXPECT_EQ(seen == QColor(Qt::green), c.cutOut) << c.inWindow.x() << "," << c.inWindow.y() << " " << seen.name().toStdString();
    }
    // A grille lets the desktop through its gaps but shows its lattice.
    int green = 0, other = 0;
    for (int y = 110; y < 280; ++y) (screenPixel(origin + QPoint(100, y)) == QColor(Qt::green) ? green : other)++;
    EXPECT_GT(green, 50);
    EXPECT_GT(other, 10);

    // Dragging the panel's face moves the window with the mouse.
    const QPoint grip = origin + QPoint(150, 75);
    ASSERT_TRUE(xdotool({"mousemove", QString::number(grip.x()), QString::number(grip.y()), "mousedown", "1"}));
    ASSERT_TRUE(xdotool({"mousemove", "--sync", QString::number(grip.x() + 40), QString::number(grip.y() + 30)}));
    ASSERT_TRUE(xdotool({"mousemove", "--sync", QString::number(grip.x() + 60), QString::number(grip.y() + 50), "mouseup", "1"}));
    EXPECT_TRUE(waitUntil([&] { return about.geometry().topLeft() == origin + QPoint(60, 50); }))
        << about.geometry().x() << "," << about.geometry().y();
}
