// The File menu's four commands: each pane to a text file and back, through the Open and Save
// dialogs; also the files named on the command line or dropped on a pane. A load reads the whole file before the pane changes, so a failed load keeps the pane's
// text; a failed save keeps the old file. Every failure is told in a message box.

#include <QDateTime>
#include <QFile>
#include <variant>

#include "controls/MessageBox.h"
#include "controls/TextBox.h"
#include "dialogs/cmmDialog.h"
#include "files/InterruptedRewrites.h"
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
    "se guardó aparte.\n¿Desea devolverle al archivo su texto anterior? Lo que tiene ahora se guardará aparte.");
const QString ChangedSinceQuestion = QStringLiteral(
    "Velnora se cerró mientras guardaba el archivo %1. Después, el %2 a las %3, el archivo cambió: no tiene ni su "
    "texto anterior ni el que se estaba guardando. Su texto anterior se guardó aparte.\n¿Desea devolverle al archivo "
    "su texto anterior? Lo que tiene ahora se guardará aparte.");
const QString RestoredMessage = QStringLiteral(
    "Se devolvió al archivo %1 su texto anterior. Lo que tenía queda en %2, y el texto que se estaba guardando, en %3.");
const QString TextsKeptMessage =
    QStringLiteral("El texto anterior del archivo %1 queda en %2, y el que se estaba guardando, en %3.");
const QString NotRestoredMessage = QStringLiteral(
    "No se pudo devolver su texto anterior al archivo %1: %2. El texto anterior queda en %3, y el que se estaba "
    "guardando, en %4.");
const QString NotTheSameFileMessage = QStringLiteral(
    "Velnora se cerró mientras guardaba el archivo %1, pero ese nombre ya no es el del mismo archivo, así que no se "
    "le cambió nada. Su texto anterior queda en %2, y el que se estaba guardando, en %3.");

QString shownName(const std::string& name) { return QFile::decodeName(QByteArray::fromStdString(name)); }

// The question for a save cut short: it tells when the file changed since, if it did.
QString interruptedQuestion(const files::InterruptedRewrite& rewrite) {
    const QString file = shownName(rewrite.file);
    if (rewrite.state != files::InterruptedRewrite::State::ChangedSince) return InterruptedQuestion.arg(file);
    const QDateTime changed = QDateTime::fromSecsSinceEpoch(rewrite.changedAt);
    return ChangedSinceQuestion.arg(file, changed.toString(QStringLiteral("dd/MM/yyyy")),
                                    changed.toString(QStringLiteral("HH:mm")));
}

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
    if (loaded.pane.truncated)
        controls::informationBox(this, textfiles::truncatedMessage(loaded.pane.text.size()), textfiles::LimitTitle);
}

void frmVelnora::savePane(const controls::TextBox& pane, const QString& title) {
    QString filter = TextFilter;
    const QString folder = textfiles::initialSaveFolder(context_.saveFolderFacts());
    const QString path = cmmDialog::ShowSave(this, filter, title, folder, DefaultSaveName, 1, context_.clipboard);
    if (path.isEmpty()) return;
    if (const auto error = textfiles::savePane(path, pane.text(), context_.keepingFolders()))
        controls::informationBox(this, textfiles::errorMessage(*error), controls::ErrorTitle);
}

// What a save in place that a kill cut short left, told at start. The question's default changes
// no file; whatever the answer, no text is lost: each is kept as a file of its own, and the box
// says where.
void frmVelnora::reportInterruptedSaves() {
    const std::vector<std::string> folders = context_.keepingFolders();
    for (const files::InterruptedRewrite& rewrite : files::interruptedRewrites(folders)) {
        const QString file = shownName(rewrite.file);
        if (rewrite.state == files::InterruptedRewrite::State::NotTheSameFile) {
            controls::informationBox(this, NotTheSameFileMessage.arg(file, shownName(rewrite.kept.oldText),
                                                                     shownName(rewrite.kept.newText)),
                                     InterruptedTitle);
            continue;
        }
        if (controls::questionBox(this, interruptedQuestion(rewrite), InterruptedTitle, controls::Answer::No) ==
            controls::Answer::Yes) {
            const auto restored = files::restoreOldText(rewrite, files::Keeping{folders});
            if (const auto* done = std::get_if<files::Restored>(&restored)) {
                controls::informationBox(
                    this, RestoredMessage.arg(file, shownName(done->replacedText), shownName(done->newText)),
                    InterruptedTitle);
                continue;
            }
            const files::KeptTexts kept = files::keepTexts(rewrite);
            controls::informationBox(this,
                                     NotRestoredMessage.arg(file, QString::fromStdString(std::get<std::string>(restored)),
                                                            shownName(kept.oldText), shownName(kept.newText)),
                                     controls::ErrorTitle);
            continue;
        }
        const files::KeptTexts kept = files::keepTexts(rewrite);
        controls::informationBox(this, TextsKeptMessage.arg(file, shownName(kept.oldText), shownName(kept.newText)),
                                 InterruptedTitle);
    }
}

void frmVelnora::openSourceFile(const QByteArray& name) { loadFile(txtOrigen(), textfiles::Pane::Source, name); }

void frmVelnora::mnuAbrirOriginal_Click() { loadPane(txtOrigen(), textfiles::Pane::Source); }
void frmVelnora::mnuAbrirResultado_Click() { loadPane(txtResultado(), textfiles::Pane::Result); }
void frmVelnora::mnuGuardaOriginal_Click() { savePane(txtOrigen(), SaveOrigenTitle); }
void frmVelnora::mnuGuardarEncriptado_Click() { savePane(txtResultado(), SaveResultadoTitle); }

}  // namespace mainwindow
