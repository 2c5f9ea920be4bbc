// The File menu's four commands: each pane to a text file and back, through the Open and Save
// dialogs; also the files named on the command line or dropped on a pane. A load reads the whole file before the pane changes, so a failed load keeps the pane's
// text; a failed save keeps the old file. Every failure is told in a message box.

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

}  // namespace

void frmVelnora::loadPane(controls::TextBox& pane, textfiles::Pane kind) {
    QString filter = TextFilter;
    const QString path = cmmDialog::ShowOpen(this, filter, OpenTitle, QString(), QString(), 0, context_.clipboard);
    if (!path.isEmpty()) showLoaded(pane, textfiles::loadPane(kind, path));
}

// A file named on the command line or dropped on a pane, by the bytes the system names it with.
void frmVelnora::loadFile(controls::TextBox& pane, textfiles::Pane kind, const QByteArray& name) {
    showLoaded(pane, textfiles::loadPane(kind, name));
}

void frmVelnora::showLoaded(controls::TextBox& pane, const textfiles::LoadResult& loaded) {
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

void frmVelnora::openSourceFile(const QByteArray& name) { loadFile(txtOrigen(), textfiles::Pane::Source, name); }

void frmVelnora::mnuAbrirOriginal_Click() { loadPane(txtOrigen(), textfiles::Pane::Source); }
void frmVelnora::mnuAbrirResultado_Click() { loadPane(txtResultado(), textfiles::Pane::Result); }
void frmVelnora::mnuGuardaOriginal_Click() { savePane(txtOrigen(), SaveOrigenTitle); }
void frmVelnora::mnuGuardarEncriptado_Click() { savePane(txtResultado(), SaveResultadoTitle); }

}  // namespace mainwindow
