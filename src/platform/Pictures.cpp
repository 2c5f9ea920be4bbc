#include "platform/Pictures.h"

#include <QFile>

namespace pictures {

QString atTwiceTheDensity(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? name : name.left(dot)) + QStringLiteral("@2x.png");
}

QPixmap load(const QString& name, qreal devicePixelRatio) {
    const QString plain = QStringLiteral(":/") + name;
    const QString dense = QStringLiteral(":/") + atTwiceTheDensity(name);
    if (devicePixelRatio > 1 && QFile::exists(dense)) {
        QPixmap picture(dense);
        picture.setDevicePixelRatio(2);
        return picture;
    }
    return QPixmap(plain);
}

}  // namespace pictures
