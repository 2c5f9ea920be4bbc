/*
 * Builds the Spanish error messages for clipboard and drop failures from two pieces: a reason
 * chosen by the action and Why, and the action's verb. Each message is shown in an information box
 * titled ErrorTitle. tellCutKept has fixed wording of its own.
 */
#include "controls/ClipboardMessages.h"

#include <QString>

#include "controls/MessageBox.h"

namespace controls {
namespace {

enum class Why { Busy, NoAnswer };

// Why nothing was done: a paste and a cut read the clipboard, a drop what was dragged.
QString reason(ClipboardAction action, Why why) {
    const bool dragged = action == ClipboardAction::Drop;
    // Each Why has one wording for a drop and one shared by paste and cut.
    if (why == Why::Busy)
        return dragged ? QStringLiteral("No se pudo leer lo arrastrado porque todavía se está leyendo otro contenido")
                       : QStringLiteral("Todavía se está leyendo el portapapeles");
    return dragged ? QStringLiteral("El programa del que viene lo arrastrado no respondió")
                   : QStringLiteral("El portapapeles no respondió");
}

QString verb(ClipboardAction action) {
    switch (action) {
        case ClipboardAction::Paste: return QStringLiteral("pegó");
        case ClipboardAction::Cut: return QStringLiteral("cortó");
        case ClipboardAction::Drop: break;
    }
    // Drop, and any value outside the three, gets "soltó".
    return QStringLiteral("soltó");
}

// "<why>; no se <verb> nada."
void tell(QWidget* parent, ClipboardAction action, Why why) {
    // Example: a paste while busy shows "Todavía se está leyendo el portapapeles; no se pegó
    // nada."
    informationBox(parent, reason(action, why) + QStringLiteral("; no se ") + verb(action) + QStringLiteral(" nada."),
                   ErrorTitle);
}

}  // namespace

void tellBusy(QWidget* parent, ClipboardAction action) { tell(parent, action, Why::Busy); }

void tellNoAnswer(QWidget* parent, ClipboardAction action) { tell(parent, action, Why::NoAnswer); }

void tellCutKept(QWidget* parent) {
    informationBox(parent,
                   QStringLiteral("El portapapeles cambió antes de que se pudiera cortar el texto; el texto sigue "
                                  "en su sitio."),
                   ErrorTitle);
}

}  // namespace controls
