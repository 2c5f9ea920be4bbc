#include "platform/ShapedWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/NativeShape.h"

namespace platform {
namespace {

// Builds a region row by row from the runs of shown pixels in each row. Rows whose runs are the same
// as the row above join its band, as QRegion keeps them, so the rectangles go to QRegion as they
// are, without a union for each one.
class RegionBuilder {
public:
    // The runs of row y, left to right, as (left, width) in rectangles whose top and height are
    // ignored.
    void addRow(int y, const QList<QRect>& runs) {
        const bool sameAsBand = !band_.isEmpty() && band_.size() == runs.size() &&
                                std::equal(runs.begin(), runs.end(), band_.begin(), [](const QRect& a, const QRect& b) {
                                    return a.left() == b.left() && a.width() == b.width();
                                });
        if (sameAsBand && band_.first().bottom() == y - 1) {
            for (QRect& run : band_) run.setBottom(y);
            return;
        }
        rects_.append(band_);
        band_.clear();
        for (const QRect& run : runs) band_.append(QRect(run.left(), y, run.width(), 1));
    }

    QRegion region() {
        rects_.append(band_);
        band_.clear();
        QRegion region;
        if (!rects_.isEmpty()) region.setRects(rects_.constData(), static_cast<int>(rects_.size()));
        return region;
    }

private:
    QList<QRect> rects_;
    QList<QRect> band_;
};

// What a colour-keyed window keeps: its shape in device pixels and the device pixel ratio it was
// taken at. It lives as a child of the window and watches it, so that a new native window gets the
// shape too and a new ratio a new shape.
class ColourKey : public QObject {
public:
    explicit ColourKey(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

    static ColourKey* of(const QWidget& window) {
        for (QObject* child : window.children())
            if (auto* key = dynamic_cast<ColourKey*>(child)) return key;
        return nullptr;
    }

    const QRegion& shape() const { return shape_; }
    void reshapeAll();
    void reshape(const QList<QRect>& areas);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRegion drawnShape(const QRect& area);
    bool inputOnly() const;
    void setShape();
    void changeShape(const QRegion& to);
    void watchScreen();

    QWidget& window_;
    QRegion shape_;
    qreal ratio_ = 0;
    QImage strip_;  // the window drawn a strip at a time, kept for the next update
    bool drawing_ = false;  // the window is being drawn for its shape (which may create it)
};

bool ColourKey::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || drawing_) return false;
    if (event->type() == QEvent::WinIdChange) {
        // A new native window has no shape yet.
        watchScreen();
        if (window_.devicePixelRatio() != ratio_)
            reshapeAll();
        else
            setShape();
    } else if (event->type() == QEvent::Show && window_.devicePixelRatio() != ratio_) {
        reshapeAll();
    }
    return false;
}

void ColourKey::watchScreen() {
    if (QWindow* handle = window_.windowHandle())
        connect(handle, &QWindow::screenChanged, this, [this] {
            if (window_.devicePixelRatio() != ratio_) reshapeAll();
        });
}

// The logical rows a strip of the window covers when it is drawn a strip at a time: a multiple of
// the rows whose device height is a whole number (2 at a ratio of 1.5, 4 at 1.25), so that each
// strip starts on a device pixel's edge exactly. When the ratio has no such number of rows, the
// whole window is one strip.
int stripRowsAt(qreal ratio, int windowHeight) {
    constexpr int DeviceRowsWanted = 128;
    for (int rows = 1; rows <= 64; ++rows) {
        const qreal device = rows * ratio;
        if (device == std::floor(device))
            return rows * std::max(1, static_cast<int>(DeviceRowsWanted / device));
    }
    return std::max(windowHeight, 1);
}

// The window drawn exactly as the screen shows it, device pixel for device pixel: the same scale
// and, strip by strip, the same device origin as the window's own backing store. Then the shown
// pixels of every device pixel that the area touches. A strip at a time keeps the picture small:
// fresh memory is slow to touch the first time, and a whole window at 200 % is megabytes of it.
QRegion ColourKey::drawnShape(const QRect& area) {
    const int stripRows = stripRowsAt(ratio_, window_.height());
    const QSize stripSize(static_cast<int>(std::ceil(window_.width() * ratio_)),
                          static_cast<int>(std::ceil(stripRows * ratio_)));
    if (strip_.size() != stripSize || strip_.devicePixelRatio() != ratio_) {
        strip_ = QImage(stripSize, QImage::Format_ARGB32_Premultiplied);
        strip_.setDevicePixelRatio(ratio_);
    }
    // One logical pixel more all round is drawn, so that each device pixel the area touches is
    // drawn whole; a pixel that the window leaves unpainted stays key-coloured, so it is cut out.
    const QRect drawn = area.adjusted(-1, -1, 1, 1) & window_.rect();
    const QRect wanted = devicePixelsOf(area & window_.rect(), ratio_);
    QRegion shown;
    for (int top = drawn.top() / stripRows * stripRows; top <= drawn.bottom(); top += stripRows) {
        const QRect part = drawn & QRect(0, top, window_.width(), stripRows);
        const int deviceTop = static_cast<int>(std::lround(top * ratio_));
        const QRect deviceStrip(0, deviceTop, stripSize.width(), stripSize.height());
        const QRect keyed = (devicePixelsOf(part, ratio_) & deviceStrip).translated(0, -deviceTop);
        for (int y = keyed.top(); y <= keyed.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(strip_.scanLine(y));
            std::fill(line + keyed.left(), line + keyed.right() + 1, KeyColour);
        }
        drawing_ = true;
        // The mask that Qt keeps on platforms other than X11 would clip the drawing to the old
        // shape.
        window_.render(&strip_, part.topLeft() - QPoint(0, top), QRegion(part),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
        drawing_ = false;
        const QRect rows = (wanted & deviceStrip).translated(0, -deviceTop);
        shown += shownPixels(strip_, rows).translated(0, deviceTop);
    }
    return shown;
}

void ColourKey::reshapeAll() {
    ratio_ = window_.devicePixelRatio();
    strip_ = QImage();
    shape_ = drawnShape(window_.rect());
    setShape();
}

void ColourKey::reshape(const QList<QRect>& areas) {
    if (window_.devicePixelRatio() != ratio_) {
        reshapeAll();
        return;
    }
    QRegion changed;
    QRegion after = shape_;
    for (const QRect& area : areas) {
        after -= devicePixelsOf(area, ratio_);
        after += drawnShape(area);
        changed += area;
    }
    if (after == shape_) return;
    if (!window_.isVisible()) {
        changeShape(after);
        return;
    }
    if (inputOnly()) {
        // The picture itself is see-through where it is cut out: it is painted whole, then the
        // clicks follow it.
        window_.repaint(changed);
        changeShape(after);
        return;
    }
    // Pixels that the new picture keys out go before it is painted, and those it shows come after,
    // so neither the old picture nor the new one ever shows a key-coloured pixel.
    changeShape(shape_ & after);
    window_.repaint(changed);
    changeShape(after);
}

// A window with an alpha channel shows its see-through parts by itself: its shape is the input
// shape only, so that what it paints is never clipped (a compositor that ignores shapes would show
// the pixels outside the bounding shape as they were last painted). Otherwise the shape cuts it,
// for the clicks as well.
bool ColourKey::inputOnly() const { return window_.testAttribute(Qt::WA_TranslucentBackground); }

// The whole shape to the window: where the window system takes shapes in device pixels, straight to
// it (once the window has its native window); elsewhere as Qt's mask, which is in logical pixels.
void ColourKey::setShape() {
    if (nativeshape::available()) {
        nativeshape::set(window_, shape_, inputOnly());
        return;
    }
    // An empty mask would mean no mask at all, so a window that shows nothing keeps one pixel
    // outside itself.
    const QRegion logical = logicalInside(shape_, ratio_);
    window_.setMask(logical.isEmpty() ? QRegion(-1, -1, 1, 1) : logical);
    QGuiApplication::sync();  // a shape set on a shown window must reach the server now
}

void ColourKey::changeShape(const QRegion& to) {
    const QRegion from = std::exchange(shape_, to);
    if (from == to) return;
    if (nativeshape::available())
        nativeshape::change(window_, from, to, inputOnly());
    else
        setShape();
}

}  // namespace

void prepareColourKeyed(QWidget& window) {
    if (compositingManagerRuns()) window.setAttribute(Qt::WA_TranslucentBackground);
}

QColor keyFill(const QWidget& widget) {
    return widget.window()->testAttribute(Qt::WA_TranslucentBackground) ? QColor(Qt::transparent)
                                                                         : QColor::fromRgb(KeyColour);
}

void makeColourKeyed(QWidget& window) {
    ColourKey* key = ColourKey::of(window);
    if (!key) key = new ColourKey(window);
    key->reshapeAll();
}

void updateColourKey(QWidget& window, std::initializer_list<QRect> areas) {
    if (ColourKey* key = ColourKey::of(window)) key->reshape(QList<QRect>(areas));
}

QRect devicePixelsOf(const QRect& logical, qreal ratio) {
    const int left = static_cast<int>(std::floor(logical.left() * ratio));
    const int top = static_cast<int>(std::floor(logical.top() * ratio));
    const int right = static_cast<int>(std::ceil((logical.left() + logical.width()) * ratio));
    const int bottom = static_cast<int>(std::ceil((logical.top() + logical.height()) * ratio));
    return QRect(left, top, right - left, bottom - top);
}

QRegion shownPixels(const QImage& image, const QRect& within) {
    const QRect area = within & image.rect();
    const bool thirtyTwoBits = image.format() == QImage::Format_ARGB32 ||
                               image.format() == QImage::Format_ARGB32_Premultiplied ||
                               image.format() == QImage::Format_RGB32;
    const QImage pixels = thirtyTwoBits ? image : image.convertToFormat(QImage::Format_ARGB32);
    const bool hasAlpha = pixels.hasAlphaChannel();
    const auto cutOut = [hasAlpha](QRgb pixel) { return pixel == KeyColour || (hasAlpha && qAlpha(pixel) == 0); };
    RegionBuilder builder;
    QList<QRect> runs;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        runs.clear();
        for (int x = area.left(); x <= area.right();) {
            while (x <= area.right() && cutOut(line[x])) ++x;
            const int start = x;
            while (x <= area.right() && !cutOut(line[x])) ++x;
            if (x > start) runs.append(QRect(start, 0, x - start, 1));
        }
        builder.addRow(y, runs);
    }
    return builder.region();
}

QRegion logicalInside(const QRegion& device, qreal ratio) {
    if (ratio == 1.0 || device.isEmpty()) return device;
    // The region's device pixels as a picture (from its bounding rectangle's corner), then each
    // logical pixel that touches them tried against all of its device pixels.
    const QRect bounds = device.boundingRect();
    QImage shown(bounds.size(), QImage::Format_Grayscale8);
    shown.fill(0);
    for (const QRect& r : device.translated(-bounds.topLeft()))
        for (int y = r.top(); y <= r.bottom(); ++y) std::fill_n(shown.scanLine(y) + r.left(), r.width(), uchar(255));
    const auto allShown = [&](const QRect& pixels) {
        if (!bounds.contains(pixels)) return false;
        const QRect inImage = pixels.translated(-bounds.topLeft());
        for (int y = inImage.top(); y <= inImage.bottom(); ++y) {
            const uchar* line = shown.constScanLine(y);
            if (std::find(line + inImage.left(), line + inImage.right() + 1, uchar(0)) != line + inImage.right() + 1)
                return false;
        }
        return true;
    };
    const auto firstTouching = [ratio](int devicePixel) { return static_cast<int>(std::floor(devicePixel / ratio)); };
    RegionBuilder builder;
    QList<QRect> runs;
    for (int y = firstTouching(bounds.top()); y <= firstTouching(bounds.bottom()); ++y) {
        runs.clear();
        for (int x = firstTouching(bounds.left()); x <= firstTouching(bounds.right()); ++x) {
            if (!allShown(devicePixelsOf(QRect(x, y, 1, 1), ratio))) continue;
            if (!runs.isEmpty() && runs.last().right() == x - 1)
                runs.last().setRight(x);
            else
                runs.append(QRect(x, 0, 1, 1));
        }
        builder.addRow(y, runs);
    }
    return builder.region();
}

}  // namespace platform
