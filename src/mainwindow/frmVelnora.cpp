#include "mainwindow/frmVelnora.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLatin1String>
#include <QLayout>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QSessionManager>
#include <QShortcut>
#include <QShowEvent>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "about/frmAbout.h"
#include "accessibility/AccessibleObjects.h"
#include "accessibility/Announcer.h"
#include "cipher/TextCipher.h"
#include "files/KeepingFolders.h"
#include "controls/ClickableLabel.h"
#include "controls/MessageBox.h"
#include "controls/TextBox.h"
#include "mainwindow/PaneClipboard.h"
#include "mainwindow/SpokenCount.h"
#include "platform/ButtonKeys.h"
#include "platform/Centring.h"
#include "platform/Cursors.h"
#include "platform/FocusReturn.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "platform/WindowLook.h"

namespace mainwindow {

// Every control is placed in twips.
using platform::twipsRect;

namespace {

const QString WindowCaption = QStringLiteral("Velnora");
const QString OrigenCaption = QStringLiteral("Texto Original");
const QString ResultadoCaption = QStringLiteral("Texto Encriptado");
// Between a pane's name and its count in the counter caption.
const QString CounterSeparator = QStringLiteral("  -  ");

const QString LimitText = QStringLiteral("Has llegado a 7,000 caracteres y es lo máximo que se puede.");
const QString EmptyOrigenText = QStringLiteral("La casilla de Texto Original no puede estar en blanco");
const QString EmptyResultadoText = QStringLiteral("La casilla de Texto Encriptado no puede estar en blanco");
const QString ExitText = QStringLiteral("¿Seguro que desea salir?");
const QString ExitTitle = QStringLiteral("Confirmar");
// What a screen reader says after Limpiar, which empties both panes.
const QString ClearedText = QStringLiteral("Las casillas de Texto Original y Texto Encriptado quedaron en blanco.");

// What screen readers say for the frames that have no caption.
const QString StripPrefix = QStringLiteral("Portapapeles del ");
const QString ButtonRowName = QStringLiteral("Acciones");

enum class Caption { HeardInFrame, HeardInside };

// A frame whose caption a screen reader hears from it, or (a pane's frame) from the pane inside,
// which says its name and count itself.
QGroupBox* makeFrame(QWidget* container, const char* name, const QString& caption, QRect twipsRect,
                     Caption heard = Caption::HeardInFrame) {
    auto* frame = new QGroupBox(container);
    if (heard == Caption::HeardInside) accessibility::setCaptionHeardInside(*frame);
    frame->setTitle(caption);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(twipsRect);
    return frame;
}

// `spokenName` is what a screen reader says: the caption without its access-key markers, and for
// the clipboard buttons the pane they act on.
QPushButton* makeButton(QWidget* container, const char* name, const QString& caption, QRect twipsRect,
                        const QString& spokenName = QString()) {
    auto* button = new QPushButton(caption, container);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(twipsRect);
    button->setAccessibleName(spokenName.isEmpty() ? accessibility::withoutAccessKeyMarkers(caption) : spokenName);
    button->setAutoDefault(false);
    platform::pressOnEnter(*button);
    QPalette white = button->palette();
    white.setColor(QPalette::Button, Qt::white);
    button->setPalette(white);
    return button;
}

controls::TextBox* makePane(QGroupBox* frame, const char* name, QRect twipsRect, clipboard::ClipboardReader* clipboard) {
    auto* pane = new controls::TextBox(frame, clipboard);
    pane->setObjectName(QLatin1String(name));
    pane->setGeometry(twipsRect);
    pane->setMaxLength(static_cast<int>(textfiles::PaneLimit));
    pane->setAccessibleName(frame->title());
    return pane;
}

// The caption and save item that follow a pane's text; the pane's spoken count follows too.
void showCount(QGroupBox& frame, QAction& saveItem, controls::TextBox& pane, SpokenCount& spoken,
               const QString& designCaption) {
    frame.setTitle(designCaption + CounterSeparator + SpokenCount::description(pane.text().size()));
    if (!pane.text().empty()) {
        saveItem.setEnabled(true);
    } else {
        saveItem.setEnabled(false);
        frame.setTitle(designCaption);
    }
    spoken.changed();
}

}  // namespace

frmVelnora::frmVelnora(MainWindowContext context, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      context_(std::move(context)),
      announcer_(context_.announcer ? *context_.announcer : accessibility::Announcer::screenReader()) {
    if (!context_.saveFolderFacts) context_.saveFolderFacts = &textfiles::systemSaveFolderFacts;
    if (!context_.keepingFolders) context_.keepingFolders = &files::keepingFolders;
    setObjectName(QStringLiteral("frmVelnora"));
    setWindowTitle(WindowCaption);
    setWindowIcon(platform::programIcon());
    setFont(platform::windowFont());
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor::fromRgb(platform::WindowGrey));
    setPalette(grey);

    auto* client = new QWidget(this);
    client->setFixedSize(platform::twipsSize(6375, 7425));
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);  // a fixed single border: no resizing

    Frame1 = new QWidget(client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(0, 0, 6375, 7395));

    createPanes();
    createClipboardStrips();
    createButtonRow();
    createMenus();
    setTabOrder();
    connectHandlers();
    Form_Load();
}

void frmVelnora::createPanes() {
    fraOrigen = makeFrame(Frame1, "fraOrigen", OrigenCaption, twipsRect(120, 120, 6135, 2535), Caption::HeardInside);
    txtOrigen = makePane(fraOrigen, "txtOrigen", twipsRect(120, 240, 5895, 2295), context_.clipboard);
    origenCount_ = new SpokenCount(*txtOrigen, announcer_);
    fraResultado =
        makeFrame(Frame1, "fraResultado", ResultadoCaption, twipsRect(120, 3360, 6135, 2055), Caption::HeardInside);
    txtResultado = makePane(fraResultado, "txtResultado", twipsRect(120, 240, 5895, 1815), context_.clipboard);
    resultadoCount_ = new SpokenCount(*txtResultado, announcer_);
}

void frmVelnora::createClipboardStrips() {
    // The source pane's strip belongs to the window itself and is drawn in front of Frame1.
    fraOrigen2 = makeFrame(centralWidget(), "fraOrigen2", QString(), twipsRect(960, 2640, 4455, 495));
    fraOrigen2->raise();
    Frame2 = makeFrame(Frame1, "Frame2", QString(), twipsRect(960, 5400, 4455, 495));

    fraOrigen2->setAccessibleName(StripPrefix + OrigenCaption);
    Frame2->setAccessibleName(StripPrefix + ResultadoCaption);

    const QString cut = QStringLiteral("&C&ortar"), copy = QStringLiteral("&Copiar"),
                  select = QStringLiteral("&Seleccionar"), paste = QStringLiteral("&Pegar");
    // The two strips have the same captions: each button's spoken name says its pane.
    const auto spoken = [](const QString& caption, const QString& pane) {
        return accessibility::withoutAccessKeyMarkers(caption) + QStringLiteral(" ") + pane;
    };
    cmdCortar = makeButton(fraOrigen2, "cmdCortar", cut, twipsRect(120, 120, 975, 325), spoken(cut, OrigenCaption));
    cmdCopiar = makeButton(fraOrigen2, "cmdCopiar", copy, twipsRect(1200, 120, 975, 325), spoken(copy, OrigenCaption));
    cmdSeleccionar = makeButton(fraOrigen2, "cmdSeleccionar", select, twipsRect(2280, 120, 975, 325),
                                spoken(select, OrigenCaption));
    cmdPegar = makeButton(fraOrigen2, "cmdPegar", paste, twipsRect(3360, 120, 975, 325), spoken(paste, OrigenCaption));
    cmdCortar2 = makeButton(Frame2, "cmdCortar2", cut, twipsRect(120, 120, 975, 325), spoken(cut, ResultadoCaption));
    cmdCopiar2 = makeButton(Frame2, "cmdCopiar2", copy, twipsRect(1200, 120, 975, 325), spoken(copy, ResultadoCaption));
    cmdSeleccionar2 = makeButton(Frame2, "cmdSeleccionar2", select, twipsRect(2280, 120, 975, 325),
                                 spoken(select, ResultadoCaption));
    cmdPegar2 = makeButton(Frame2, "cmdPegar2", paste, twipsRect(3360, 120, 975, 325), spoken(paste, ResultadoCaption));
}

void frmVelnora::createButtonRow() {
    fraBotones = makeFrame(Frame1, "fraBotones", QString(), twipsRect(240, 6240, 5775, 855));
    fraBotones->setAccessibleName(ButtonRowName);
    cmdEncriptar = makeButton(fraBotones, "cmdEncriptar", QStringLiteral("&Encriptar"), twipsRect(240, 240, 1215, 495));
    cmdDesencriptar =
        makeButton(fraBotones, "cmdDesencriptar", QStringLiteral("&Desencriptar"), twipsRect(1680, 240, 1215, 495));
    cmdLimpiar = makeButton(fraBotones, "cmdLimpiar", QStringLiteral("&Limpiar"), twipsRect(3000, 240, 1215, 495));
    cmdSalir = makeButton(fraBotones, "cmdSalir", QStringLiteral("&Salir"), twipsRect(4320, 240, 1215, 495));

    lblAcerca = new controls::ClickableLabel(QStringLiteral("Acerca"), Frame1);
    lblAcerca->setObjectName(QStringLiteral("lblAcerca"));
    lblAcerca->setAccessibleName(lblAcerca->text());
    QFont link = platform::windowFont(8.25, true);
    link.setUnderline(true);
    lblAcerca->setFont(link);
    QPalette blue = lblAcerca->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblAcerca->setPalette(blue);
    lblAcerca->setAutoFillBackground(false);
    lblAcerca->move(platform::twipsPoint(120, 7120));
    lblAcerca->adjustSize();
    lblAcerca->setCursor(platform::handCursor());
}

void frmVelnora::createMenus() {
    mnuArchivo = menuBar()->addMenu(QStringLiteral("&Archivo"));
    mnuGuardaOriginal = mnuArchivo->addAction(QStringLiteral("Guardar texto &Original"));
    mnuGuardarEncriptado = mnuArchivo->addAction(QStringLiteral("Guardar texto &Encriptado"));
    mnuArchivo->addSeparator()->setObjectName(QStringLiteral("mnuRaya"));
    mnuAbrirOriginal = mnuArchivo->addAction(QStringLiteral("&Abrir Texto Original"));
    mnuAbrirResultado = mnuArchivo->addAction(QStringLiteral("A&brir Texto Encriptado"));
    mnuArchivo->addSeparator()->setObjectName(QStringLiteral("mnuRaya1"));
    mnuSalir = mnuArchivo->addAction(QStringLiteral("&Salir"));
    mnuAyuda = menuBar()->addMenu(QStringLiteral("A&yuda"));
    mnuAcerca = mnuAyuda->addAction(QStringLiteral("&Acerca de..."));

    mnuArchivo->setObjectName(QStringLiteral("mnuArchivo"));
    mnuGuardaOriginal->setObjectName(QStringLiteral("mnuGuardaOriginal"));
    mnuGuardarEncriptado->setObjectName(QStringLiteral("mnuGuardarEncriptado"));
    mnuAbrirOriginal->setObjectName(QStringLiteral("mnuAbrirOriginal"));
    mnuAbrirResultado->setObjectName(QStringLiteral("mnuAbrirResultado"));
    mnuSalir->setObjectName(QStringLiteral("mnuSalir"));
    mnuAyuda->setObjectName(QStringLiteral("mnuAyuda"));
    mnuAcerca->setObjectName(QStringLiteral("mnuAcerca"));

    mnuGuardaOriginal->setEnabled(false);
    mnuGuardarEncriptado->setEnabled(false);
}

void frmVelnora::setTabOrder() {
    QWidget* const order[] = {txtOrigen,  txtResultado,   cmdEncriptar, cmdDesencriptar, cmdLimpiar,
                              cmdSalir,   cmdCopiar,      cmdSeleccionar, cmdPegar,     cmdCortar,
                              cmdCortar2, cmdPegar2,      cmdSeleccionar2, cmdCopiar2};
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void frmVelnora::connectHandlers() {
    connect(txtOrigen, &controls::TextBox::Change, this, &frmVelnora::txtOrigen_Change);
    connect(txtResultado, &controls::TextBox::Change, this, &frmVelnora::txtResultado_Change);
    connect(txtOrigen, &controls::TextBox::KeyPress, this, [this](int& key) { pane_KeyPress(txtOrigen, key); });
    connect(txtResultado, &controls::TextBox::KeyPress, this, [this](int& key) { pane_KeyPress(txtResultado, key); });
    // A dropped file loads with its pane's rules, as that pane's Open command would; queued, so that
    // the program that dragged it is told of the drop before any message box appears.
    connect(
        txtOrigen, &controls::TextBox::FileDropped, this,
        [this](const QByteArray& name) { loadFile(*txtOrigen, textfiles::Pane::Source, name); }, Qt::QueuedConnection);
    connect(
        txtResultado, &controls::TextBox::FileDropped, this,
        [this](const QByteArray& name) { loadFile(*txtResultado, textfiles::Pane::Result, name); },
        Qt::QueuedConnection);

    connect(cmdEncriptar, &QPushButton::clicked, this, &frmVelnora::cmdEncriptar_Click);
    connect(cmdDesencriptar, &QPushButton::clicked, this, &frmVelnora::cmdDesencriptar_Click);
    connect(cmdLimpiar, &QPushButton::clicked, this, &frmVelnora::cmdLimpiar_Click);
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    connect(mnuSalir, &QAction::triggered, this, &QWidget::close);
    connect(mnuGuardaOriginal, &QAction::triggered, this, &frmVelnora::mnuGuardaOriginal_Click);
    connect(mnuGuardarEncriptado, &QAction::triggered, this, &frmVelnora::mnuGuardarEncriptado_Click);
    connect(mnuAbrirOriginal, &QAction::triggered, this, &frmVelnora::mnuAbrirOriginal_Click);
    connect(mnuAbrirResultado, &QAction::triggered, this, &frmVelnora::mnuAbrirResultado_Click);
    connect(lblAcerca, &controls::ClickableLabel::clicked, this, &frmVelnora::showAbout);
    connect(mnuAcerca, &QAction::triggered, this, &frmVelnora::showAbout);

    connect(cmdCopiar, &QPushButton::clicked, this, [this] { mainwindow::copy(*txtOrigen); });
    connect(cmdCopiar2, &QPushButton::clicked, this, [this] { mainwindow::copy(*txtResultado); });
    connect(cmdCortar, &QPushButton::clicked, this, [this] { mainwindow::cut(*txtOrigen, false); });
    connect(cmdCortar2, &QPushButton::clicked, this, [this] { mainwindow::cut(*txtResultado, true); });
    connect(cmdPegar, &QPushButton::clicked, this, [this] { mainwindow::paste(*txtOrigen); });
    connect(cmdPegar2, &QPushButton::clicked, this, [this] { mainwindow::paste(*txtResultado); });
    connect(cmdSeleccionar, &QPushButton::clicked, this, [this] { mainwindow::selectAll(*txtOrigen); });
    connect(cmdSeleccionar2, &QPushButton::clicked, this, [this] { mainwindow::selectAll(*txtResultado); });

    // Esc clicks the cancel button from whichever control has the focus, before a pane sees the key.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, cmdSalir, &QPushButton::click);

    connect(qApp, &QGuiApplication::commitDataRequest, this, &frmVelnora::sessionEnding, Qt::DirectConnection);
}

void frmVelnora::Form_Load() {
    // The window takes its final size from its layout (the fixed client area and the menu bar)
    // before it is centred, so it appears once, in the middle.
    layout()->activate();
    platform::centreWindow(*this);
    txtOrigen->setFocus();
}

// Once the window manager has put its frame around the window, centre it again by its outer size.
bool frmVelnora::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    const auto type = event->type();
    if (!recentredInFrame_ && isVisible() &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::WindowActivate) &&
        frameGeometry().size() != geometry().size()) {
        recentredInFrame_ = true;
        platform::centreWindow(*this);
    }
    return handled;
}

void frmVelnora::txtOrigen_Change() {
    showCount(*fraOrigen, *mnuGuardaOriginal, *txtOrigen, *origenCount_, OrigenCaption);
}

void frmVelnora::txtResultado_Change() {
    showCount(*fraResultado, *mnuGuardarEncriptado, *txtResultado, *resultadoCount_, ResultadoCaption);
}

void frmVelnora::pane_KeyPress(controls::TextBox* pane, int& keyAscii) {
    const auto length = static_cast<int16_t>(pane->text().size());
    if (keyAscii != 8 && length > static_cast<int>(textfiles::PaneLimit) - 1) {
        controls::informationBox(this, LimitText, textfiles::LimitTitle);
        keyAscii = 0;
    }
}

void frmVelnora::cmdEncriptar_Click() { cipherFrom(*txtOrigen, EmptyOrigenText, true); }
void frmVelnora::cmdDesencriptar_Click() { cipherFrom(*txtResultado, EmptyResultadoText, false); }

// An empty pane is refused with its message and gets the focus; a single space is text. A screen
// reader then hears the written pane's new counter caption, as the eye sees the other pane change.
void frmVelnora::cipherFrom(controls::TextBox& pane, const QString& emptyMessage, bool encrypt) {
    if (pane.text().empty()) {
        controls::informationBox(this, emptyMessage, controls::ErrorTitle);
        pane.setFocus();
        return;
    }
    CipherText(pane.text(), encrypt);
    announcer_.announce(encrypt ? *cmdEncriptar : *cmdDesencriptar, (encrypt ? fraResultado : fraOrigen)->title());
}

void frmVelnora::cmdLimpiar_Click() {
    txtOrigen->setText("");
    txtResultado->setText("");
    announcer_.announce(*cmdLimpiar, ClearedText);
}

// The written pane is emptied before it is filled, so its Change handling runs for both steps.
void frmVelnora::CipherText(const std::string& text, bool encrypt) {
    controls::TextBox& written = encrypt ? *txtResultado : *txtOrigen;
    const std::string result = encrypt ? cipher::encryptText(text) : cipher::decryptText(text);
    written.setText("");
    written.setText(result);
}

// The About window is modal: this window takes no input until it is closed. Each showing is a
// fresh window.
void frmVelnora::showAbout() {
    about::AboutContext context = context_.about;
    context.mainIcon = windowIcon();
    if (!context.announcer) context.announcer = &announcer_;
    about::frmAbout about(std::move(context), this);
    const platform::FocusReturn focusReturn;
    about.exec();
}

// The window takes the keyboard when it appears, as the window that carries the program: it follows
// the splash, which had it, and a window manager need not hand it over by itself.
void frmVelnora::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    activateWindow();
}

bool frmVelnora::QueryUnload() { return controls::questionBox(this, ExitText, ExitTitle) == controls::Answer::Yes; }

void frmVelnora::closeEvent(QCloseEvent* event) {
    if (closeConfirmed_ || QueryUnload())
        event->accept();
    else
        event->ignore();
}

bool frmVelnora::endForSession() {
    if (!QueryUnload()) return false;
    closeConfirmed_ = true;
    close();
    return true;
}

void frmVelnora::sessionEnding(QSessionManager& manager) {
    if (manager.allowsInteraction() && !endForSession()) manager.cancel();
}

}  // namespace mainwindow
