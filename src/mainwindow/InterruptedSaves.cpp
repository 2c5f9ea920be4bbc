// The saves in place that a kill cut short, told when the window starts (Linux rewrites a file in
// place where it cannot be replaced, keeping its old text aside while it does).

#include <QDateTime>
#include <QFile>
#include <variant>

#include "controls/MessageBox.h"
#include "files/InterruptedRewrites.h"
#include "mainwindow/frmVelnora.h"

namespace mainwindow {

namespace {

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

}  // namespace mainwindow
