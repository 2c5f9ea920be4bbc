#include "app/FileToOpen.h"

#include <windows.h>
#include <shellapi.h>

#include "files/windows/WideNames.h"

namespace app {

// The C runtime's argv is in the ANSI code page, which cannot hold every name: the wide command line
// can.
QByteArray fileToOpen(int, char*[]) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    QByteArray name;
    if (wide && count > 1) name = QByteArray::fromStdString(files::toUtf8(wide[1]));
    ::LocalFree(wide);
    return name;
}

}  // namespace app
