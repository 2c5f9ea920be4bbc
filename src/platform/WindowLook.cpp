#include "platform/WindowLook.h"

#include <QList>

namespace platform {

QFont windowFont(qreal points, bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QPalette steadyPalette(const QPalette& palette) {
    // A run sees a handful of different palettes: a short list, searched in order. Its palettes
    // are never destroyed: they must not outlive the application object, which goes first.
    static QList<const QPalette*>* const kept = new QList<const QPalette*>;
    const QPalette* found = nullptr;
    for (const QPalette* known : *kept) {
        if (*known == palette) {
            found = known;
            break;
        }
    }
    if (!found) {
        found = new QPalette(palette);
        kept->append(found);
    }
    QPalette steady = *found;  // shares the kept palette's identity
    steady.setCurrentColorGroup(palette.currentColorGroup());
    return steady;
}

}  // namespace platform
