#include "mainwindow/frmVelnora.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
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
#include <memory>
#include <vector>

#include "about/frmAbout.h"
#include "accessibility/Announcer.h"
#include "cipher/TextCipher.h"
#include "files/KeepingFolders.h"
#include "controls/ClickableLabel.h"
#include "controls/MessageBox.h"
#include "controls/TextBox.h"
#include "mainwindow/PaneGroup.h"
#include "mainwindow/WindowControls.h"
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

const QString LimitText = QStringLiteral("Has llegado a 7,000 caracteres y es lo máximo que se puede.");
const QString EmptyOrigenText = QStringLiteral("La casilla de Texto Original no puede estar en blanco");
const QString EmptyResultadoText = QStringLiteral("La casilla de Texto Encriptado no puede estar en blanco");
const QString ExitText = QStringLiteral("¿Seguro que desea salir?");
const QString ExitTitle = QStringLiteral("Confirmar");
// What a screen reader says after Limpiar, which empties both panes.
const QString ClearedText = QStringLiteral("Las casillas de Texto Original y Texto Encriptado quedaron en blanco.");

// What a screen reader says for the button row, which has no caption.
const QString ButtonRowName = QStringLiteral("Acciones");

// The two pane groups: the source pane above, whose strip's Cut empties the clipboard first, and the
// result pane below, whose Cut keeps the clipboard's other formats beside its text.
const PaneGroupDesign OrigenDesign = {"fraOrigen", "txtOrigen", "fraOrigen2", "", OrigenCaption,
                                      QRect(120, 120, 6135, 2535), QRect(120, 240, 5895, 2295), false};
const PaneGroupDesign ResultadoDesign = {"fraResultado", "txtResultado", "Frame2", "2", ResultadoCaption,
                                         QRect(120, 3360, 6135, 2055), QRect(120, 240, 5895, 1815), true};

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

    createPaneGroups();
    createButtonRow();
    createMenus();
    setTabOrder();
    connectHandlers();
    Form_Load();
}

void frmVelnora::createPaneGroups() {
    origen_ = std::make_unique<PaneGroup>(OrigenDesign, *Frame1, *centralWidget(), context_.clipboard, announcer_);
    // The source pane's strip belongs to the window itself and is drawn in front of Frame1.
    origen_->strip().raise();
    resultado_ = std::make_unique<PaneGroup>(ResultadoDesign, *Frame1, *Frame1, context_.clipboard, announcer_);
}

controls::TextBox& frmVelnora::txtOrigen() const { return origen_->pane(); }
controls::TextBox& frmVelnora::txtResultado() const { return resultado_->pane(); }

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
    std::vector<QWidget*> order = {&txtOrigen(), &txtResultado(), cmdEncriptar, cmdDesencriptar, cmdLimpiar, cmdSalir};
    const std::vector<QPushButton*> origenStrip = origen_->buttonsInTabOrder();
    const std::vector<QPushButton*> resultadoStrip = resultado_->buttonsInTabOrder();
    order.insert(order.end(), origenStrip.begin(), origenStrip.end());
    order.insert(order.end(), resultadoStrip.rbegin(), resultadoStrip.rend());  // the other way round
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void frmVelnora::connectHandlers() {
    connectPane(*origen_, *mnuGuardaOriginal, textfiles::Pane::Source);
    connectPane(*resultado_, *mnuGuardarEncriptado, textfiles::Pane::Result);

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

    // Esc clicks the cancel button from whichever control has the focus, before a pane sees the key.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, cmdSalir, &QPushButton::click);

    connect(qApp, &QGuiApplication::commitDataRequest, this, &frmVelnora::sessionEnding, Qt::DirectConnection);
}

// A pane's count, its typing limit and the files dropped on it; its strip's buttons are the group's own.
void frmVelnora::connectPane(PaneGroup& group, QAction& saveItem, textfiles::Pane kind) {
    controls::TextBox& pane = group.pane();
    connect(&pane, &controls::TextBox::Change, this, [this, &group, &saveItem] { pane_Change(group, saveItem); });
    connect(&pane, &controls::TextBox::KeyPress, this, [this, &pane](int& key) { pane_KeyPress(pane, key); });
    // A dropped file loads with its pane's rules, as that pane's Open command would; queued, so that
    // the program that dragged it is told of the drop before any message box appears.
    connect(
        &pane, &controls::TextBox::FileDropped, this,
        [this, &pane, kind](const QByteArray& name) { loadFile(pane, kind, name); }, Qt::QueuedConnection);
}

void frmVelnora::Form_Load() {
    // The window takes its final size from its layout (the fixed client area and the menu bar)
    // before it is centred, so it appears once, in the middle.
    layout()->activate();
    platform::centreWindow(*this);
    txtOrigen().setFocus();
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

void frmVelnora::pane_Change(PaneGroup& group, QAction& saveItem) { group.showCount(saveItem); }

void frmVelnora::pane_KeyPress(controls::TextBox& pane, int& keyAscii) {
    const auto length = static_cast<int16_t>(pane.text().size());
    if (keyAscii != 8 && length > static_cast<int>(textfiles::PaneLimit) - 1) {
        controls::informationBox(this, LimitText, textfiles::LimitTitle);
        keyAscii = 0;
    }
}

void frmVelnora::cmdEncriptar_Click() { cipherFrom(txtOrigen(), EmptyOrigenText, true); }
void frmVelnora::cmdDesencriptar_Click() { cipherFrom(txtResultado(), EmptyResultadoText, false); }

// An empty pane is refused with its message and gets the focus; a single space is text. A screen
// reader then hears the written pane's new counter caption, as the eye sees the other pane change.
void frmVelnora::cipherFrom(controls::TextBox& pane, const QString& emptyMessage, bool encrypt) {
    if (pane.text().empty()) {
        controls::informationBox(this, emptyMessage, controls::ErrorTitle);
        pane.setFocus();
        return;
    }
    CipherText(pane.text(), encrypt);
    announcer_.announce(encrypt ? *cmdEncriptar : *cmdDesencriptar, (encrypt ? resultado_ : origen_)->frame().title());
}

void frmVelnora::cmdLimpiar_Click() {
    txtOrigen().setText("");
    txtResultado().setText("");
    announcer_.announce(*cmdLimpiar, ClearedText);
}

// The written pane is emptied before it is filled, so its Change handling runs for both steps.
void frmVelnora::CipherText(const std::string& text, bool encrypt) {
    controls::TextBox& written = encrypt ? txtResultado() : txtOrigen();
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
