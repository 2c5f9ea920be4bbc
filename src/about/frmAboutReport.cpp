// The About window's report, memory panel and copy button: the Activate event, the refresh timer
// and the clipboard.

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QShowEvent>
#include <QStringView>
#include <memory>
#include <string>

#include "about/SymbolButton.h"
#include "about/frmAbout.h"
#include "accessibility/Announcer.h"
#include "codepage/CodePage.h"
#include "controls/TextBox.h"
#include "report/MemoryPanel.h"
#include "report/SystemReport.h"

namespace about {

namespace {

// What a screen reader says after the copy button, whose work does not show.
const QString CopiedText = QStringLiteral("Se copió el informe al portapapeles.");

// UTF-8 text from the system in the code page, character by character: "?" for what the code
// page lacks. Control codes stay single bytes, so a lone line end inside a value shows as its
// control picture rather than adding a line to the report.
std::string toCodePage(const std::string& utf8) {
    std::string bytes;
    for (const char32_t ch : QString::fromStdString(utf8).toUcs4()) bytes += static_cast<char>(codepage::typedByte(ch));
    return bytes;
}

}  // namespace

// Activate is the form's own event: the first activation after the window is shown, and each
// time it becomes the program's active window again after another window of the program was
// (the system About box closing, say). Coming back from another program is not one.
// The window opens with the keyboard on cmdOK, where Enter closes it.
void frmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    activatedSinceShown_ = false;
    cmdOK->setFocus(Qt::OtherFocusReason);
}

void frmAbout::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (!isActiveWindow()) {
        // The window that takes over is already the application's active one: none when the user
        // went to another program.
        anotherWindowWasActive_ = QApplication::activeWindow() != nullptr;
        return;
    }
    if (activatedSinceShown_ && !anotherWindowWasActive_) return;
    activatedSinceShown_ = true;
    anotherWindowWasActive_ = false;
    Form_Activate();
}

// Everything is read afresh at each activation; the report goes to the box in one assignment,
// once its facts have come.
void frmAbout::Form_Activate() {
    picIcon->setPixmap(context_.mainIcon.pixmap(32, 32));
    readReportFacts();
}

// The facts are read where factsThread_ runs them and come back to the window by a queued call, if
// the window is still there (at once when the call ran on the windows' thread).
void frmAbout::readReportFacts() {
    facts::SystemFacts& facts = facts_;
    factsThread_([&facts, window = QPointer<frmAbout>(this)] {
        auto machine = std::make_shared<const facts::MachineFacts>(facts.machine());
        QMetaObject::invokeMethod(
            qApp,
            [window, machine, separators = facts.separators()] {
                if (window) window->reportFactsRead(*machine, separators);
            },
            Qt::AutoConnection);
    });
}

void frmAbout::reportFactsRead(const facts::MachineFacts& machine, const facts::NumberSeparators& separators) {
    machine_ = machine;
    separators_ = separators;
    showReport();
}

void frmAbout::showReport() {
    if (!machine_) return;
    txtDatos->updateText(toCodePage(report::buildReport(*machine_, SoundDeviceCount, separators_)));
}

void frmAbout::tmrAbout_Timer() {
    txtDatoVari->updateText(toCodePage(report::memoryPanelText(facts_.memory(), facts_.separators())));
}

void frmAbout::cmdCopy_Click() {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(codepage::toClipboardText(txtDatoVari->text() + "\r\n" + txtDatos->text()));
    txtDatoVari->setFocus();
    announcer_.announce(*cmdCopy, CopiedText);
}

}  // namespace about
