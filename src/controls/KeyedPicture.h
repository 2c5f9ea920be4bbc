#pragma once
// A picture on the key colour of a colour-keyed window, such as the splash picture or a torch: a
// label that draws its picture with hard edges on every screen.
//
// A plain label draws a picture whose device pixel ratio is not the screen's smoothly scaled, and a
// smooth edge blends the picture with the key colour around it: pinkish pixels that are not exactly
// the key colour, so they are not cut out. This label draws its picture device pixel for device pixel
// instead: as it is when its ratio is the screen's, otherwise smoothly resized to the screen's
// device pixels once and then cut to fully clear or fully opaque pixels, as the pictures are drawn.

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QWidget>

namespace controls {

class KeyedPicture : public QLabel {
    Q_OBJECT
public:
    explicit KeyedPicture(QWidget* parent = nullptr);

    // The picture resized to `deviceSize` pixels, every pixel of it fully clear or fully opaque (a
    // pixel at least half covered keeps its colour, without the clear part's share).
    static QImage hardEdged(const QImage& picture, const QSize& deviceSize);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap forScreen(const QPixmap& picture, qreal ratio);

    QHash<qint64, QPixmap> resized_;  // by the picture's cache key, at resizedRatio_
    qreal resizedRatio_ = 0;
};

}  // namespace controls
