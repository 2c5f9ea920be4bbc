#include "app/windows/WindowStart.h"

#include "commandline/CommandLine.h"

namespace app {

int startWindow(const std::string&) {
    commandline::reportFailure(
        "la ventana de Velnora aún no está disponible en esta versión para Windows; use --encrypt, --decrypt o "
        "--help");
    return commandline::FileFailed;
}

}  // namespace app
