#include "platform/Pictures.h"

#include <QFile>
#include <QLatin1Char>

namespace platform {

QString atTwiceTheDensity(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? name : name.left(dot)) + QStringLiteral("@2x.png");
}

QPixmap loadPicture(const QString& name, qreal devicePixelRatio) {
    const QString plain = QStringLiteral(":/") + name;
    const QString dense = QStringLiteral(":/") + atTwiceTheDensity(name);
    if (devicePixelRatio > 1 && QFile::exists(dense)) {
        QPixmap picture(dense);
        picture.setDevicePixelRatio(2);
        return picture;
    }
    return QPixmap(plain);
}

const QIcon& programIcon() {
    // Never destroyed: its pixmaps must not outlive the application object, which is gone before
    // static objects are.
    static const QIcon* const icon = [] {
        auto* made = new QIcon(QStringLiteral(":/velnora.ico"));
        made->addFile(QStringLiteral(":/velnora@2x.png"));
        return made;
    }();
    return *icon;
}

}  // namespace platform
