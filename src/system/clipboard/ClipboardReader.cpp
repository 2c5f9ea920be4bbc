#include "system/clipboard/ClipboardReader.h"

#include <QCoreApplication>
#include <QLatin1Char>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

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
    const auto waiting = std::make_shared<Waiting>(Waiting{request, context != nullptr, context, std::move(done)});
    if (waiting_) {
        const Request& asked = waiting_->request;
        const bool sameText = asked.what == Request::What::Text && request.what == Request::What::Text &&
                              asked.mode == request.mode;
        if (!sameText) return false;
        // The newer paste takes the place of the one waiting: the text goes where the user pasted
        // last.
        *waiting_ = std::move(*waiting);
        return true;
    }
    waiting_ = waiting;
    read(request, [this, waiting](const Answer& answer) {
        waiting_.reset();
        if (waiting->hasContext && !waiting->context) return;
        waiting->done(answer);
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
