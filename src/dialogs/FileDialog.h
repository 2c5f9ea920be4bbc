#pragma once
// Qt's own file dialog set up for one Open or Save call: the file types of a NUL-separated
// filter, and, when saving, the create and replace questions asked before the dialog closes.

#include <QFileDialog>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>

namespace clipboard {
class ClipboardReader;
}

namespace cmmDialog {

class FileDialog : public QFileDialog {
public:
    // Its fields paste through `clipboard`, the program's reader when none is given.
    FileDialog(QWidget* owner, AcceptMode mode, std::string dialogFilter, clipboard::ClipboardReader* clipboard);

    // Selects file type `filterIndex` (from 1), or the first type when there is no such type.
    void selectFileType(int filterIndex);

    // The file type selected now, from 1; 0 when the filter lists none.
    int selectedFileType() const;

    // The chosen path, exactly as named; when saving, completed with the extension of the
    // selected file type.
    QString finalPath() const;

    void accept() override;

private:
    void fitDetailColumns();
    QString chosenPath() const;
    bool confirm(const QString& question);

    std::string dialogFilter_;
    QStringList typeNames_;
};

}  // namespace cmmDialog
