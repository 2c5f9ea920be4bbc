// The File menu's four commands: each pane to a text file and back, through the Open and Save
// dialogs; also the files named on the command line or dropped on a pane. A load reads the whole file before the pane changes, so a failed load keeps the pane's
// text; a failed save keeps the old file. Every failure is told in a message box.

#include <QFile>

#include "controls/MessageBox.h"
#include "controls/TextBox.h"
#include "dialogs/cmmDialog.h"
#include "mainwindow/frmVelnora.h"
#include "textfiles/PaneRules.h"
#include "textfiles/TextFiles.h"

namespace mainwindow {

namespace {

const QString TextFilter = QStringLiteral("Texto (*.txt)|*.txt");
const QString OpenTitle = QStringLiteral("Abrir Texto Original");  // both open commands show it
const QString SaveOrigenTitle = QStringLiteral("Guardar Texto Original como...");
const QString SaveResultadoTitle = QStringLiteral("Guardar Texto Encriptado como...");
const QString DefaultSaveName = QStringLiteral(".txt");

const QString InterruptedTitle = QStringLiteral("Guardado interrumpido");
const QString InterruptedQuestion = QStringLiteral(
    "Velnora se cerró mientras guardaba el archivo %1, que puede haber quedado incompleto. Su texto anterior "
    "se guardó aparte.\n¿Desea devolverle al archivo su texto anterior?");
const QString CopyKeptMessage = QStringLiteral("El texto anterior del archivo %1 queda en %2.");
const QString NotRestoredMessage =
    QStringLiteral("No se pudo devolver su texto anterior al archivo %1: %2. El texto anterior queda en %3.");

QString shownName(const QByteArray& name) { return QFile::decodeName(name); }
QString shownName(const std::string& name) { return QFile::decodeName(QByteArray::fromStdString(name)); }

}  // namespace

void frmVelnora::loadPane(controls::TextBox& pane, textfiles::Pane kind) {
    QString filter = TextFilter;
    const QString path = cmmDialog::ShowOpen(this, filter, OpenTitle, QString(), QString(), 0, context_.clipboard);
    if (!path.isEmpty()) loadFile(pane, kind, QFile::encodeName(path));
}

// A file chosen in the Open dialog, named on the command line or dropped on a pane.
void frmVelnora::loadFile(controls::TextBox& pane, textfiles::Pane kind, const QByteArray& name) {
    const textfiles::LoadResult loaded = textfiles::loadPane(kind, name);
    if (loaded.error) {
        controls::informationBox(this, textfiles::errorMessage(*loaded.error), controls::ErrorTitle);
        return;
    }
    pane.setText("");
    pane.setText(loaded.pane.text);
    if (loaded.pane.truncated) controls::informationBox(this, textfiles::TruncatedMessage, textfiles::LimitTitle);
}

void frmVelnora::savePane(const controls::TextBox& pane, const QString& title) {
    QString filter = TextFilter;
    const QString folder = textfiles::initialSaveFolder(context_.saveFolderFacts());
    const QString path = cmmDialog::ShowSave(this, filter, title, folder, DefaultSaveName, 1, context_.clipboard);
    if (path.isEmpty()) return;
    if (const auto error = textfiles::savePane(path, pane.text(), context_.keepingFolders()))
        controls::informationBox(this, textfiles::errorMessage(*error), controls::ErrorTitle);
}

void frmVelnora::reportInterruptedSaves() {
    const std::vector<std::string> folders = context_.keepingFolders();
    for (const textfiles::InterruptedRewrite& rewrite : textfiles::interruptedRewrites(folders)) {
        const QString file = shownName(rewrite.file);
        if (controls::questionBox(this, InterruptedQuestion.arg(file), InterruptedTitle) == controls::Answer::Yes) {
            const auto failure = textfiles::restoreOldText(rewrite, textfiles::Keeping{folders});
            if (!failure) continue;
            controls::informationBox(
                this, NotRestoredMessage.arg(file, *failure, shownName(textfiles::keepCopyOnly(rewrite))),
                controls::ErrorTitle);
            continue;
        }
        controls::informationBox(this, CopyKeptMessage.arg(file, shownName(textfiles::keepCopyOnly(rewrite))),
                                 InterruptedTitle);
    }
}

void frmVelnora::openSourceFile(const QByteArray& name) { loadFile(*txtOrigen, textfiles::Pane::Source, name); }

void frmVelnora::mnuAbrirOriginal_Click() { loadPane(*txtOrigen, textfiles::Pane::Source); }
void frmVelnora::mnuAbrirResultado_Click() { loadPane(*txtResultado, textfiles::Pane::Result); }
void frmVelnora::mnuGuardaOriginal_Click() { savePane(*txtOrigen, SaveOrigenTitle); }
void frmVelnora::mnuGuardarEncriptado_Click() { savePane(*txtResultado, SaveResultadoTitle); }

}  // namespace mainwindow
