#pragma once
// The splash window: a borderless picture, centred, cut out by the key colour and kept on top. It
// closes on the first tick of its 3000 ms timer or at the first key that produces a character,
// and its closing hands over to the main window.

#include <QWidget>
#include <QString>
#include <functional>

#include "startup/ModIntro.h"

class QTimer;
namespace controls {
class KeyedPicture;
}

namespace startup {

// What the splash reaches outside the program through; tests replace each part.
struct SplashContext {
    // Puts the window into the topmost band or takes it out, by the words of ModIntro::SetTopMost.
    std::function<void(const QString& state, QWidget& window)> setTopMost = ModIntro::SetTopMost;
};

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // `showMainWindow` runs when the splash unloads, before the splash window is destroyed.
    explicit frmSplash(std::function<void()> showMainWindow, SplashContext context = {});

    static constexpr int IntroMilliseconds = 3000;

public slots:
    void trmIntro_Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void unload();

    std::function<void()> showMainWindow_;
    SplashContext context_;
    controls::KeyedPicture* Image1 = nullptr;
    QTimer* trmIntro = nullptr;
    bool unloaded_ = false;
};

}  // namespace startup
