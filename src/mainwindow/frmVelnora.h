#pragma once
// The working window: the source pane (plain text) above, the result pane (encrypted text) below,
// a strip of clipboard buttons under each, the encrypt / decrypt / clear / exit row, the "Acerca"
// link and the menus. Each pane's frame shows a live character count; each pane holds at most
// 7000 characters; the window asks before it closes.

#include <QEvent>
#include <QMainWindow>
#include <QByteArray>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "about/frmAbout.h"
#include "mainwindow/PaneGroup.h"
#include "textfiles/PaneRules.h"
#include "textfiles/TextFiles.h"

class QAction;
class QGroupBox;
class QMenu;
class QPushButton;
class QSessionManager;
namespace accessibility {
class Announcer;
}
namespace clipboard {
class ClipboardReader;
}
namespace controls {
class ClickableLabel;
class TextBox;
}

namespace mainwindow {

// What the window reaches outside the program through; tests replace each part.
struct MainWindowContext {
    // The facts that decide where the Save dialogs open; this user's folders when empty.
    std::function<textfiles::SaveFolderFacts()> saveFolderFacts = {};
    // Where a save in place keeps the old text until the new one is whole; this user's folders
    // when empty.
    std::function<std::vector<std::string>()> keepingFolders = {};
    // What the panes' pastes and the dialogs' fields read the clipboard through; the program's
    // reader when null.
    clipboard::ClipboardReader* clipboard = nullptr;
    // What the window's spoken messages go through; the screen reader when null.
    accessibility::Announcer* announcer = nullptr;
    // What the About window reaches; its main icon is this window's.
    about::AboutContext about = {};
};

class frmVelnora : public QMainWindow {
    Q_OBJECT
public:
    explicit frmVelnora(MainWindowContext context = {}, QWidget* parent = nullptr);

    // Loads a file into the Texto Original pane as "Abrir Texto Original" does once a file is
    // chosen: the file named on the command line.
    void openSourceFile(const QByteArray& name);

    // Tells of each save in place that a kill interrupted (the file may be incomplete) and offers
    // to put its old text back; without an answer of Yes the old text is kept in a file of its own.
    void reportInterruptedSaves();

    // Runs the cipher in one direction: encrypting reads `text` and writes the result pane;
    // decrypting reads the result pane itself and writes the source pane.
    void CipherText(const std::string& text, bool encrypt);

    // Asks "¿Seguro que desea salir?"; true when the user answers Yes.
    bool QueryUnload();

    // The desktop session is ending: ask as for any close. On Yes the window closes and the
    // program ends; on No (returns false) the logout is cancelled.
    bool endForSession();
    void sessionEnding(QSessionManager& manager);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Controls, by their names (also their object names, by which tests and assistive tools find
    // them).
    QWidget* Frame1 = nullptr;
    // fraOrigen with txtOrigen, and its strip fraOrigen2 (cmdCortar, cmdCopiar, cmdSeleccionar, cmdPegar).
    std::unique_ptr<PaneGroup> origen_;
    // fraResultado with txtResultado, and its strip Frame2 (the same buttons, their names ending in 2).
    std::unique_ptr<PaneGroup> resultado_;
    QGroupBox* fraBotones = nullptr;
    QPushButton* cmdEncriptar = nullptr;
    QPushButton* cmdDesencriptar = nullptr;
    QPushButton* cmdLimpiar = nullptr;
    QPushButton* cmdSalir = nullptr;
    controls::ClickableLabel* lblAcerca = nullptr;

    QMenu* mnuArchivo = nullptr;
    QAction* mnuGuardaOriginal = nullptr;
    QAction* mnuGuardarEncriptado = nullptr;
    QAction* mnuAbrirOriginal = nullptr;
    QAction* mnuAbrirResultado = nullptr;
    QAction* mnuSalir = nullptr;
    QMenu* mnuAyuda = nullptr;
    QAction* mnuAcerca = nullptr;

    // The panes, by their names.
    controls::TextBox& txtOrigen() const;
    controls::TextBox& txtResultado() const;

    void createPaneGroups();
    void createButtonRow();
    void createMenus();
    void setTabOrder();
    void connectHandlers();
    void connectPane(PaneGroup& group, QAction& saveItem, textfiles::Pane kind);
    void Form_Load();

    void pane_Change(PaneGroup& group, QAction& saveItem);
    void pane_KeyPress(controls::TextBox& pane, int& keyAscii);
    void cmdEncriptar_Click();
    void cmdDesencriptar_Click();
    void cmdLimpiar_Click();
    void cipherFrom(controls::TextBox& pane, const QString& emptyMessage, bool encrypt);
    void mnuAbrirOriginal_Click();
    void mnuAbrirResultado_Click();
    void mnuGuardaOriginal_Click();
    void mnuGuardarEncriptado_Click();
    void loadPane(controls::TextBox& pane, textfiles::Pane kind);
    void loadFile(controls::TextBox& pane, textfiles::Pane kind, const QByteArray& name);
    // Puts a loaded file into the pane, or tells why it could not be loaded or was cut.
    void showLoaded(controls::TextBox& pane, const textfiles::LoadResult& loaded);
    void savePane(const controls::TextBox& pane, const QString& title);
    void showAbout();

    bool recentredInFrame_ = false;
    bool closeConfirmed_ = false;
    MainWindowContext context_;
    accessibility::Announcer& announcer_;
};

}  // namespace mainwindow
