#pragma once
// The About window: a borderless, rounded panel cut out of the screen by the key colour, with two
// burning torches, the product's name and version, the maker label, five link images, the memory
// panel, the system report, the music button and the OK button. It plays the tune while it is open
// and can be dragged by its background, labels, icon, separator bar and torches.

#include <QDate>
#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QPoint>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "about/FactsReading.h"
#include "about/SystemAbout.h"
#include "music/MusicThread.h"
#include "system/facts/SystemFacts.h"

class QLabel;
class QTimer;
namespace accessibility {
class Announcer;
}
namespace controls {
class ClickableLabel;
class KeyedPicture;
class TextBox;
}
namespace links {
class LinkOpener;
}
namespace music {
class MusicSystem;
}

namespace about {

class SymbolButton;

// What the window reaches outside the program through; tests replace each part.
struct AboutContext {
    music::MusicSystem* music = nullptr;  // the standard one when null
    // Where the window's calls to the music run; the program's music thread when empty.
    std::function<void(music::MusicCall)> musicThread;
    links::LinkOpener* links = nullptr;   // the desktop's when null
    facts::SystemFacts* facts = nullptr;  // this computer's when null
    // Where the report's facts are read; readFacts (a thread of its own on Windows) when empty.
    std::function<void(FactsCall)> factsThread;
    SystemAboutShow systemAbout;  // the system's own About box (showSystemAbout) when empty
    accessibility::Announcer* announcer = nullptr;  // the screen reader when null
    std::function<QDate()> today = &QDate::currentDate;
    QIcon mainIcon;  // the main window's icon
    // The name the program was started by (argv[0]), which the mail subject carries without its
    // folder and extension; the program's own when empty.
    QString startedAs;
};

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(AboutContext context, QWidget* parent = nullptr);

    static constexpr int TorchFrames = 6;
    static constexpr int TorchMilliseconds = 135;
    static constexpr int RefreshMilliseconds = 1000;

    // The torch frame that tmrImg's next tick shows.
    std::uint8_t torchFrame() const { return TorchFrame; }
    // The sound devices that the music thread found; 0 until it has counted them.
    std::int16_t soundDeviceCount() const { return SoundDeviceCount; }

    void done(int result) override;  // closing the window unloads it

public slots:
    void tmrImg_Timer();
    void Form_Activate();   // the main window's icon and this computer's report
    void tmrAbout_Timer();  // refreshes the memory panel
    void cmdCopy_Click();   // the panel and the report to the clipboard

signals:
    // A mouse press has handed the window to the window manager (or to our own fallback) to move.
    void dragStarted();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Controls, by their names (also their object names, by which tests and assistive tools find
    // them).
    QLabel* lblTitle = nullptr;
    QLabel* lblAutor = nullptr;
    controls::ClickableLabel* imgCorreo = nullptr;
    controls::ClickableLabel* imgDonar = nullptr;
    controls::ClickableLabel* imgCC = nullptr;
    controls::ClickableLabel* imgWin = nullptr;
    controls::ClickableLabel* imgWeb = nullptr;
    controls::KeyedPicture* AntoIz = nullptr;
    controls::KeyedPicture* AntoDe = nullptr;
    std::array<QLabel*, TorchFrames> Anto{};
    QLabel* picIcon = nullptr;
    SymbolButton* cmdSound = nullptr;
    QWidget* fraAbout = nullptr;
    controls::TextBox* txtDatoVari = nullptr;
    SymbolButton* cmdCopy = nullptr;
    controls::TextBox* txtDatos = nullptr;
    SymbolButton* cmdOK = nullptr;
    QTimer* tmrImg = nullptr;
    QTimer* tmrAbout = nullptr;

    void createLabelsAndImages();
    void createTorches();
    void createPanels();
    void createButtons();
    void connectLinks();
    void Form_Load();
    void Form_Unload();
    void DragWindow(const QMouseEvent& press);
    void imgWin_Click();
    void cmdSound_Click();
    void showMusicState();  // cmdSound pressed while its caption is the playing speaker
    void soundDevicesCounted(int count);
    void readReportFacts();
    void reportFactsRead(const facts::MachineFacts& machine, const facts::NumberSeparators& separators);
    void showReport();

    std::uint8_t TorchFrame = 0;
    std::int16_t SoundDeviceCount = 0;
    AboutContext context_;
    music::MusicSystem& music_;
    std::function<void(music::MusicCall)> musicThread_;
    // The device count as the music thread found it, for the calls that follow on that thread: only
    // that thread touches it.
    std::shared_ptr<int> devicesFound_ = std::make_shared<int>(0);
    links::LinkOpener& links_;
    facts::SystemFacts& facts_;
    std::function<void(FactsCall)> factsThread_;
    // The facts of the last report read, kept for the sound card line that may come after them.
    std::optional<facts::MachineFacts> machine_;
    facts::NumberSeparators separators_;
    accessibility::Announcer& announcer_;
    bool unloaded_ = false;
    bool activatedSinceShown_ = false;
    bool anotherWindowWasActive_ = false;
    Qt::MouseButton draggingByHand_ = Qt::NoButton;  // the button of a drag the window follows itself
    QPoint dragOffset_;
};

}  // namespace about
