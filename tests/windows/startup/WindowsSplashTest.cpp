// The splash on Windows' own platform: its window region holds no key-coloured pixel, it is in the
// topmost band, and a key closes it and hands over.

#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QTest>
#include <windows.h>

#include "platform/ShapedWindow.h"
#include "startup/frmSplash.h"
#include "support/WindowManager.h"

TEST(WindowsSplash, ShowsNoKeyColourInItsRegionStaysOnTopAndAKeyClosesIt) {
    int mainShown = 0;
    QPointer<startup::frmSplash> splash = new startup::frmSplash([&mainShown] { ++mainShown; });
    splash->show();
    ASSERT_TRUE(activate(splash.data()));
    const HWND handle = reinterpret_cast<HWND>(splash->winId());
    EXPECT_TRUE(GetWindowLongPtrW(handle, GWL_EXSTYLE) & WS_EX_TOPMOST);

    const HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(handle, region), ERROR);
    const QImage drawn = splash->grab().toImage();
    int keyShown = 0;
    int shown = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            if (!PtInRegion(region, x, y)) continue;
            ++shown;
            if (drawn.pixel(x, y) == platform::KeyColour) ++keyShown;
        }
    DeleteObject(region);
    EXPECT_EQ(keyShown, 0);
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, drawn.width() * drawn.height() / 2);  // about three quarters are cut out

    QTest::keyClick(splash.data(), Qt::Key_A);
    EXPECT_EQ(mainShown, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }));
}
