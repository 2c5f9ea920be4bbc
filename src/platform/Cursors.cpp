#include "platform/Cursors.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QPoint>
#include <QScreen>

namespace platform {
namespace {

// A cursor file is an icon directory whose entry keeps the hot spot where an icon keeps its
// planes and bit count: two little-endian 16-bit numbers at byte 10 and 12 of the file.
QPoint hotSpotOf(const QByteArray& file) {
    if (file.size() < 14) return {};
    const auto word = [&](int at) {
        return static_cast<int>(static_cast<unsigned char>(file[at]) | static_cast<unsigned char>(file[at + 1]) << 8);
    };
    return {word(10), word(12)};
}

}  // namespace

QCursor cursorFromFile(const QString& path, qreal devicePixelRatio) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QCursor(Qt::PointingHandCursor);
    const QByteArray bytes = file.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "cur");
    const QImage image = reader.read();
    if (image.isNull()) return QCursor(Qt::PointingHandCursor);
    QPixmap pointer = QPixmap::fromImage(image);
    pointer.setDevicePixelRatio(devicePixelRatio);
    const QPoint hot = hotSpotOf(bytes);
    return QCursor(pointer, hot.x(), hot.y());
}

QCursor handCursor(qreal devicePixelRatio) {
    if (devicePixelRatio > 1) return cursorFromFile(QStringLiteral(":/hand@2x.cur"), 2);
    return cursorFromFile(QStringLiteral(":/hand.cur"));
}

QCursor handCursor() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return handCursor(screen ? screen->devicePixelRatio() : 1);
}

}  // namespace platform
