#pragma once
// The folders of Windows that decide where the Save dialogs open.

#include <QString>
#include <QStringList>

namespace textfiles {

// True for a folder at or below one of `systemFolders` (the Program Files folders and the Windows
// folder), where programs are installed: letter case and the kind of slash do not count.
bool isWindowsProgramFolder(const QString& folder, const QStringList& systemFolders);

// The Program Files folders and the Windows folder of this computer.
QStringList windowsProgramFolders();

// The user's Documents folder; empty when the system names none.
QString documentsFolder();

}  // namespace textfiles
