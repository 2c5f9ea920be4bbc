#include "startup/frmSplash.h"

#include <QCloseEvent>
#include <QColor>
#include <QKeyEvent>
#include <QPalette>
#include <QShowEvent>
#include <QString>
#include <QTimer>
#include <utility>

#include "controls/KeyedPicture.h"
#include "controls/TextBox.h"
#include "platform/Centring.h"
#include "platform/Pictures.h"
#include "platform/ShapedWindow.h"
#include "platform/Twips.h"
#include "platform/WindowManagerHints.h"
#include "startup/ModIntro.h"

namespace startup {

namespace {
const QString SplashPicture = QStringLiteral("splash.gif");
}

// A plain top-level window without a frame: every desktop gives it the keyboard and leaves it where
// the program centres it, also weston's, which puts a tool window in a corner and gives it no keys.
frmSplash::frmSplash(std::function<void()> showMainWindow, SplashContext context)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      showMainWindow_(std::move(showMainWindow)),
      context_(std::move(context)) {
    if (!context_.setTopMost) context_.setTopMost = ModIntro::SetTopMost;
    setObjectName(QStringLiteral("frmSplash"));
    platform::prepareColourKeyed(*this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setFixedSize(platform::twipsSize(7200, 5700));

    QPalette keyed = palette();
    keyed.setColor(QPalette::Window, platform::keyFill(*this));
    setPalette(keyed);
    setAutoFillBackground(true);

    // The picture is drawn 2 pixels above the window's top edge, at its own size; its transparent
    // pixels let the key colour through. A screen with more device pixels gets its sharper drawing.
    Image1 = new controls::KeyedPicture(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(platform::loadPicture(SplashPicture, devicePixelRatio()));
    Image1->setGeometry(platform::twipsRect(0, -30, 7125, 5700));
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);

    trmIntro = new QTimer(this);
    trmIntro->setObjectName(QStringLiteral("trmIntro"));
    trmIntro->setInterval(IntroMilliseconds);
    connect(trmIntro, &QTimer::timeout, this, &frmSplash::trmIntro_Timer);

    Form_Load();
    trmIntro->start();
}

// A splash has no caption and no place in the taskbar or the pager.
void frmSplash::Form_Load() {
    platform::centreWindow(*this);
    platform::makeColourKeyed(*this);
    platform::keepOutOfTaskbar(*this);
    platform::showNoCaption(*this);
    context_.setTopMost(ModIntro::TopMostEnabled, *this);
}

void frmSplash::trmIntro_Timer() {
    context_.setTopMost(ModIntro::TopMostDisabled, *this);
    unload();
}

// The splash takes the keyboard when it appears, since a key closes it, also where the window
// manager does not give a new window the focus on its own.
void frmSplash::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    activateWindow();
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    if (controls::TextBox::characterCode(event) >= 0)
        unload();
    else
        QWidget::keyPressEvent(event);
}

void frmSplash::unload() { close(); }

// Whatever closes the splash, it shows the main window first and only then goes away, exactly once.
void frmSplash::closeEvent(QCloseEvent* event) {
    if (!unloaded_) {
        unloaded_ = true;
        trmIntro->stop();
        if (showMainWindow_) showMainWindow_();
    }
    event->accept();
}

}  // namespace startup
