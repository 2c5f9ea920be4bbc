#include "about/frmAbout.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QLatin1String>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <iterator>
#include <utility>

#include "about/AboutLinks.h"
#include "about/AboutTexts.h"
#include "about/SymbolButton.h"
#include "accessibility/AccessibleObjects.h"
#include "accessibility/Announcer.h"
#include "controls/ButtonTexts.h"
#include "controls/ClickableLabel.h"
#include "controls/KeyedPicture.h"
#include "controls/TextBox.h"
#include "music/MusicButton.h"
#include "music/MusicSystem.h"
#include "music/ProgramResources.h"
#include "platform/ButtonKeys.h"
#include "platform/Centring.h"
#include "platform/Cursors.h"
#include "platform/Pictures.h"
#include "platform/ShapedWindow.h"
#include "platform/Twips.h"
#include "platform/WindowLook.h"
#include "platform/WindowManagerHints.h"
#include "report/MemoryPanel.h"
#include "system/links/LinkOpener.h"
#include "system/session/ThisComputer.h"
#include "version/Version.h"

namespace about {

// Every control is placed in twips.
using platform::twipsRect;

namespace {

const QString WindowTextPrefix = QStringLiteral("Acerca de ");
const QColor Amber(255, 204, 0);
const QColor PaperYellow(255, 255, 225);
const QColor DarkGreen(0, 64, 0);

// The panel and its grilles, in twips: rounded rectangles drawn on the window itself.
const QRect Shape6 = twipsRect(1125, 60, 6705, 5295);
const QRect Shape1 = twipsRect(1170, 120, 6615, 5175);
const QRect Grilles[] = {
    twipsRect(1275, 1440, 495, 3015),  // Shape5, left
    twipsRect(7200, 1440, 495, 3015),  // Shape4, right
    twipsRect(1875, 4560, 1935, 495),  // Shape2, bottom left
    twipsRect(5115, 4560, 1935, 495),  // Shape3, bottom right
};

qreal cornerRadius(const QRect& shape) { return qMax(3, qMin(shape.width(), shape.height()) / 8); }

// The grilles' lattice: one tile of Qt's diagonal cross pattern, used as a texture. Qt draws its
// own patterns in device pixels, so on a scaled screen the lattice would grow finer and denser, and
// its shape, different on every row of device pixels, would grow to tens of thousands of
// rectangles. A texture is scaled with the window: the lattice keeps its look at any scale.
const QBrush& lattice() {
    static const QBrush brush = [] {
        QImage tile(8, 8, QImage::Format_ARGB32_Premultiplied);
        tile.fill(Qt::transparent);
        QPainter painter(&tile);
        painter.fillRect(tile.rect(), QBrush(Qt::black, Qt::DiagCrossPattern));
        painter.end();
        return QBrush(tile);
    }();
    return brush;
}

void makeSeeThroughBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

controls::TextBox* makeReportBox(QWidget* parent, const char* name, QRect geometry, bool scrollBar) {
    auto* box = new controls::TextBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setLocked(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    QFont mono(QStringLiteral("Courier New"));
    mono.setPointSizeF(8.25);
    mono.setStyleHint(QFont::Monospace);
    box->setFont(mono);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, PaperYellow);
    palette.setColor(QPalette::Text, DarkGreen);
    box->setPalette(palette);
    return box;
}

}  // namespace

frmAbout::frmAbout(AboutContext context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      context_(std::move(context)),
      music_(context_.music ? *context_.music : music::MusicSystem::standard()),
      musicThread_(context_.musicThread ? context_.musicThread : music::runOnMusicThread),
      links_(context_.links ? *context_.links : links::LinkOpener::desktop()),
      facts_(context_.facts ? *context_.facts : session::thisComputer()),
      factsThread_(context_.factsThread ? context_.factsThread : readFacts),
      announcer_(context_.announcer ? *context_.announcer : accessibility::Announcer::screenReader()) {
    setObjectName(QStringLiteral("frmAbout"));
    platform::prepareColourKeyed(*this);
    setWindowTitle(QStringLiteral("Acerca de ..."));
    setWindowIcon(platform::programIcon());
    setFixedSize(platform::twipsSize(9015, 5415));
    // The key colour is painted rather than set in the palette, so that the controls keep their
    // usual colours.
    setAttribute(Qt::WA_OpaquePaintEvent);

    createLabelsAndImages();
    createTorches();
    createPanels();
    createButtons();
    connectLinks();

    tmrImg = new QTimer(this);
    tmrImg->setObjectName(QStringLiteral("tmrImg"));
    tmrImg->setInterval(TorchMilliseconds);
    connect(tmrImg, &QTimer::timeout, this, &frmAbout::tmrImg_Timer);
    tmrAbout = new QTimer(this);
    tmrAbout->setObjectName(QStringLiteral("tmrAbout"));
    tmrAbout->setInterval(RefreshMilliseconds);
    connect(tmrAbout, &QTimer::timeout, this, &frmAbout::tmrAbout_Timer);

    Form_Load();
    tmrImg->start();
    tmrAbout->start();
}

void frmAbout::createLabelsAndImages() {
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(platform::windowFont(13.5, true));
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setGeometry(twipsRect(1875, 240, 5205, 360));

    lblAutor = new QLabel(this);
    lblAutor->setObjectName(QStringLiteral("lblAutor"));
    lblAutor->setFont(platform::windowFont(8.25, true));
    lblAutor->setGeometry(twipsRect(2715, 840, 3765, 225));

    const QCursor hand = platform::handCursor();
    // Each link shows its tool tip to the mouse; a screen reader hears its name (where it leads) and
    // its description (what it does). The keyboard reaches it with Tab and opens it with Space
    // (Enter closes the window, as everywhere but on a focused command button).
    const auto makeLink = [&](const char* name, const QString& pictureName, const QString& tip, const QString& spoken,
                              const QString& does, QRect geometry) {
        auto* image = new controls::ClickableLabel(this);
        image->setObjectName(QLatin1String(name));
        image->setPixmap(platform::loadPicture(pictureName, devicePixelRatio()));
        image->setGeometry(geometry);
        image->setCursor(hand);
        image->setToolTip(tip);
        image->setAccessibleName(spoken);
        image->setAccessibleDescription(does);
        image->setFocusPolicy(Qt::TabFocus);
        return image;
    };
    imgCorreo = makeLink("imgCorreo", "mailbox.png", QStringLiteral("Email"), QStringLiteral("Escribir al autor"),
                         QStringLiteral("Abre un mensaje nuevo para el autor en el programa de correo."),
                         twipsRect(1920, 1560, 480, 480));
    imgDonar = makeLink("imgDonar", "donate.png", QStringLiteral("Donar"), QStringLiteral("Donar"),
                        QStringLiteral("Abre en el navegador la página de donaciones del autor."),
                        twipsRect(2797, 1560, 690, 420));
    imgCC = makeLink("imgCC", "cc-by-nc-nd.png", QStringLiteral("Creative Commons"),
                     QStringLiteral("Licencia Creative Commons"),
                     QStringLiteral("Abre en el navegador el texto de la licencia del programa."),
                     twipsRect(3884, 1560, 1320, 465));
    imgWin = makeLink("imgWin", "system.png", QStringLiteral("Windows"), QStringLiteral("Acerca del sistema"),
                      QStringLiteral("Muestra el sistema operativo y la memoria disponible de este equipo."),
                      twipsRect(5601, 1560, 480, 480));
    imgWeb = makeLink("imgWeb", "globe.png", QStringLiteral("Web"), QStringLiteral("Página web de Velnora"),
                      QStringLiteral("Abre en el navegador la página del programa."), twipsRect(6480, 1560, 480, 480));
    // The title line and the maker label describe the window: a screen reader says them when it
    // opens. They are marked before their texts are set.
    accessibility::describeWindowBy(*this, {lblTitle, lblAutor});
}

void frmAbout::createTorches() {
    // The torches burn on the key colour, so they are drawn with hard edges at any scale.
    const auto makeTorchBox = [&](const char* name, QRect geometry) {
        auto* box = new controls::KeyedPicture(this);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(geometry);
        makeSeeThroughBackground(box, platform::keyFill(*this));
        accessibility::setDecorative(*box);
        return box;
    };
    AntoIz = makeTorchBox("AntoIz", twipsRect(0, 480, 975, 1920));
    AntoDe = makeTorchBox("AntoDe", twipsRect(7920, 480, 975, 1920));

    // The frame store lies below the visible part of the window and is never seen.
    for (int i = 0; i < TorchFrames; ++i) {
        Anto[i] = new QLabel(this);
        Anto[i]->setObjectName(QStringLiteral("Anto%1").arg(i));
        Anto[i]->setGeometry(twipsRect(720 + 960 * i, 6720, 855, 615));
        Anto[i]->setPixmap(platform::loadPicture(QStringLiteral("torch%1.png").arg(i), devicePixelRatio()));
        accessibility::setDecorative(*Anto[i]);
    }
}

void frmAbout::createPanels() {
    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(twipsRect(1995, 720, 540, 540));
    picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon->setLineWidth(2);
    picIcon->setAlignment(Qt::AlignCenter);
    picIcon->setPixmap(windowIcon().pixmap(32, 32));
    picIcon->setToolTip(QStringLiteral("Icono"));
    accessibility::setDecorative(*picIcon);
    makeSeeThroughBackground(picIcon, Amber);

    fraAbout = new QWidget(this);
    fraAbout->setObjectName(QStringLiteral("fraAbout"));
    fraAbout->setGeometry(twipsRect(1875, 1320, 5175, 87));
    makeSeeThroughBackground(fraAbout, QColor::fromRgb(platform::WindowGrey));
    accessibility::setDecorative(*fraAbout);

    txtDatoVari = makeReportBox(this, "txtDatoVari", twipsRect(1875, 2160, 5175, 975), false);
    txtDatoVari->setText(report::DesignMemoryPanel);
    txtDatoVari->setAccessibleName(QStringLiteral("Memoria"));
    txtDatos = makeReportBox(this, "txtDatos", twipsRect(1875, 3120, 5175, 1335), true);
    txtDatos->setAccessibleName(QStringLiteral("Informe del sistema"));
}

void frmAbout::createButtons() {
    // Enter presses the button that has the focus; from any other control it presses cmdOK, the
    // default button.
    const auto makeSymbol = [&](const char* name, const QString& caption, const QString& tip, QRect geometry) {
        auto* button = new SymbolButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(geometry);
        button->setToolTip(tip);
        button->setAccessibleName(tip);
        button->setAutoDefault(false);
        platform::pressOnEnter(*button);
        return button;
    };
    cmdSound = makeSymbol("cmdSound", QStringLiteral("U"), QStringLiteral("Música"), twipsRect(6360, 720, 540, 540));
    // A toggle for screen readers: pressed while its caption is the playing speaker.
    cmdSound->setCheckable(true);
    showMusicState();
    QPalette grey = cmdSound->palette();
    grey.setColor(QPalette::Button, QColor::fromRgb(platform::WindowGrey));
    cmdSound->setPalette(grey);
    connect(cmdSound, &QPushButton::clicked, this, &frmAbout::cmdSound_Click);
    cmdCopy = makeSymbol("cmdCopy", QStringLiteral("4"), QStringLiteral("Copiar"), twipsRect(6634, 2160, 420, 570));
    cmdCopy->setAccessibleName(QStringLiteral("Copiar el informe"));
    cmdCopy->setAccessibleDescription(QStringLiteral("Copia la memoria y el informe al portapapeles."));
    connect(cmdCopy, &QPushButton::clicked, this, &frmAbout::cmdCopy_Click);
    cmdOK = makeSymbol("cmdOK", QStringLiteral("a"), controls::OkText, twipsRect(4020, 4590, 900, 450));
    cmdOK->setDefault(true);  // Enter presses it; Esc closes the dialog as well
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAbout::connectLinks() {
    const auto openLink = [this](std::string_view target) {
        links_.open(QUrl::fromEncoded(QByteArray(target.data(), static_cast<qsizetype>(target.size())), QUrl::StrictMode));
    };
    connect(imgCC, &controls::ClickableLabel::clicked, this, [=] { openLink(about::LicenceDeed); });
    connect(imgDonar, &controls::ClickableLabel::clicked, this, [=] { openLink(about::DonationPage); });
    connect(imgWeb, &controls::ClickableLabel::clicked, this, [=] { openLink(about::ProductPage); });
    connect(imgCorreo, &controls::ClickableLabel::clicked, this, [this, openLink] {
        // The name the user ran, not the window program's file that the starter runs in its place.
        const QString startedAs =
            context_.startedAs.isEmpty() ? QCoreApplication::arguments().value(0) : context_.startedAs;
        const QString program = QFileInfo(startedAs).completeBaseName();
        openLink(about::mailLink(program.toStdString()));
    });
    connect(imgWin, &controls::ClickableLabel::clicked, this, &frmAbout::imgWin_Click);
}

void frmAbout::Form_Load() {
    platform::centreWindow(*this);
    setWindowTitle(WindowTextPrefix + QString::fromUtf8(version::ProductName));
    lblTitle->setText(QString::fromStdString(
        about::versionTitle(version::ProductName, version::Major, version::Minor, version::Revision)));
    lblTitle->adjustSize();  // sizes itself to its text from its left edge
    lblAutor->setText(QString::fromStdString(about::makerLabel(context_.today().year())));
    accessibility::describeWindowBy(*this, {lblTitle, lblAutor});
    platform::makeColourKeyed(*this);
    platform::keepOutOfTaskbar(*this);
    TorchFrame = 0;
    // The device count and the tune's start wait on the sound system, so they run on the music
    // thread; the count comes back to the window by a queued call, if the window is still there
    // (at once when the call ran on the windows' thread).
    music::MusicSystem& music = music_;
    musicThread_([&music, devices = devicesFound_, window = QPointer<frmAbout>(this)] {
        *devices = music.deviceCount();
        if (*devices > 0) music.PlayTune(music::TuneResourceId, 0, 0);
        QMetaObject::invokeMethod(
            qApp, [window, count = *devices] { if (window) window->soundDevicesCounted(count); }, Qt::AutoConnection);
    });
}

void frmAbout::soundDevicesCounted(int count) {
    SoundDeviceCount = static_cast<std::int16_t>(count);
    if (activatedSinceShown_) showReport();  // its sound card line
}

void frmAbout::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    tmrImg->stop();
    tmrAbout->stop();
    music::MusicSystem& music = music_;
    musicThread_([&music, devices = devicesFound_] {
        if (*devices > 0) music.PlayTune(0, 0, 0);
    });
}

void frmAbout::done(int result) {
    Form_Unload();
    QDialog::done(result);
}

void frmAbout::tmrImg_Timer() {
    if (TorchFrame == TorchFrames) TorchFrame = 0;
    AntoIz->setPixmap(Anto[TorchFrame]->pixmap());
    AntoDe->setPixmap(Anto[TorchFrame]->pixmap());
    ++TorchFrame;
    // The torches' see-through parts change with each frame.
    platform::updateColourKey(*this, {AntoIz->geometry(), AntoDe->geometry()});
}

void frmAbout::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Hard edges only, at any scale: whatever borders the key colour is drawn in whole device pixels
    // of its own colour, never blended with the key colour (a blend would show as pinkish pixels
    // that are not cut out).
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), platform::keyFill(*this));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(Shape6, cornerRadius(Shape6), cornerRadius(Shape6));
    painter.setBrush(QColor::fromRgb(platform::WindowGrey));
    painter.drawRoundedRect(Shape1, cornerRadius(Shape1), cornerRadius(Shape1));
    // The grilles: key-colour fill, so see-through, under a black diagonal lattice and border.
    for (const QRect& grille : Grilles) {
        const QRect inside = grille.adjusted(0, 0, -1, -1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(platform::keyFill(*this));
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawRoundedRect(inside, cornerRadius(grille), cornerRadius(grille));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setBrush(lattice());
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRoundedRect(inside, cornerRadius(grille), cornerRadius(grille));
    }
}

// A press anywhere that only shapes are drawn, or on the labels, icon, separator bar or torches
// (which let the press through to the window), moves the window; any button does.
// Buttons and text boxes let presses of some buttons through to the window; those do not drag.
void frmAbout::mousePressEvent(QMouseEvent* event) {
    QWidget* at = childAt(event->position().toPoint());
    const QWidget* const dragSources[] = {lblTitle, lblAutor, picIcon, fraAbout, AntoIz, AntoDe};
    if (at && std::find(std::begin(dragSources), std::end(dragSources), at) == std::end(dragSources)) return;
    DragWindow(*event);
}

void frmAbout::DragWindow(const QMouseEvent& press) {
    emit dragStarted();
    if (platform::startWindowMove(*this, press)) return;
    // No window manager moves it: follow the mouse until the button that began the drag is released.
    draggingByHand_ = press.button();
    // Where the press was in the window, as the system saw it: the program's idea of the window's
    // place on the screen may lag behind a move that the window manager made.
    dragOffset_ = press.position().toPoint();
}

void frmAbout::mouseMoveEvent(QMouseEvent* event) {
    if (draggingByHand_ != Qt::NoButton) move(event->globalPosition().toPoint() - dragOffset_);
}

void frmAbout::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == draggingByHand_) draggingByHand_ = Qt::NoButton;
}

// The caption is the music's state: "U" pauses it and shows "V", "V" resumes it and shows "U".
void frmAbout::cmdSound_Click() {
    const auto step = music::musicButtonStep(cmdSound->text().toStdString());
    if (step) {
        cmdSound->setText(QString::fromUtf8(step->caption.data(), static_cast<qsizetype>(step->caption.size())));
        music::MusicSystem& music = music_;
        if (step->call == music::TuneCall::Pause)
            musicThread_([&music] { music.PauseTune(); });
        else
            musicThread_([&music] { music.ResumeTune(); });
    }
    showMusicState();  // the click itself flipped the pressed state
}

void frmAbout::showMusicState() { cmdSound->setChecked(cmdSound->text().toStdString() == music::SoundPlayingCaption); }

void frmAbout::imgWin_Click() {
    const SystemAboutShow& show = context_.systemAbout ? context_.systemAbout : showSystemAbout;
    show(SystemAboutRequest{*this, context_.mainIcon, facts_, context_.today().year()});
}

}  // namespace about
