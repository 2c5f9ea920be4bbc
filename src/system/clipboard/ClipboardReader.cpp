#include "system/clipboard/ClipboardReader.h"

#include <QCoreApplication>
#include <QLatin1Char>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "system/clipboard/SystemClipboardReader.h"

namespace clipboard {

// The system's reader ends with the application object: its thread is stopped and joined then,
// before the program's static objects go.
ClipboardReader& programReader() {
    static SystemClipboardReader* system = nullptr;
    if (!system) {
        system = new SystemClipboardReader;
        qAddPostRoutine([] {
            delete system;
            system = nullptr;
        });
    }
    return *system;
}

bool ClipboardReader::ask(const Request& request, const QObject* context, std::function<void(const Answer&)> done) {
    if (pending_) return false;
    pending_ = true;
    const bool hasContext = context != nullptr;
    const QPointer<const QObject> guard(context);
    read(request, [this, hasContext, guard, done = std::move(done)](const Answer& answer) {
        pending_ = false;
        if (hasContext && !guard) return;
        done(answer);
    });
    return true;
}

bool isBookkeepingTarget(const QString& format) {
    static const QStringList names = {QStringLiteral("TARGETS"),      QStringLiteral("MULTIPLE"),
                                      QStringLiteral("TIMESTAMP"),    QStringLiteral("SAVE_TARGETS"),
                                      QStringLiteral("DELETE"),       QStringLiteral("INSERT_SELECTION"),
                                      QStringLiteral("INSERT_PROPERTY")};
    for (const QString& name : names)
        if (format == name || format.endsWith(QLatin1Char('-') + name)) return true;
    return false;
}

}  // namespace clipboard
