/*
 * Draws a push button whose caption picks a vector symbol painted in place of the caption's text.
 * paintEvent first has the style draw the bare button with its text cleared. It then centres a
 * square box on the button and chooses a drawing by exact caption match; any other caption is
 * drawn as centred text. initStyleOption supplies the steady palette and clears the on state, so a
 * checked button's frame looks the same as an unchecked one.
 */
#include "about/SymbolButton.h"

#include <QLatin1String>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/WindowLook.h"

namespace about {

namespace {

// All points are fractions of the box width s, so the box is taken as square; the pen is s/14 wide
// but never thinner than 1.5.
void drawSpeaker(QPainter& p, const QRectF& box, bool muted) {
    const qreal s = box.width();
    QPainterPath body;
    body.moveTo(box.left() + 0.10 * s, box.top() + 0.38 * s);
    body.lineTo(box.left() + 0.30 * s, box.top() + 0.38 * s);
    body.lineTo(box.left() + 0.55 * s, box.top() + 0.15 * s);
    body.lineTo(box.left() + 0.55 * s, box.top() + 0.85 * s);
    body.lineTo(box.left() + 0.30 * s, box.top() + 0.62 * s);
    body.lineTo(box.left() + 0.10 * s, box.top() + 0.62 * s);
    body.closeSubpath();
    p.fillPath(body, Qt::black);
    QPen pen(Qt::black, qMax<qreal>(1.5, s / 14), Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    if (muted) {
        p.drawLine(QPointF(box.left() + 0.66 * s, box.top() + 0.36 * s), QPointF(box.left() + 0.92 * s, box.top() + 0.64 * s));
        p.drawLine(QPointF(box.left() + 0.66 * s, box.top() + 0.64 * s), QPointF(box.left() + 0.92 * s, box.top() + 0.36 * s));
    } else {
        const QPointF centre(box.left() + 0.55 * s, box.center().y());
        // Two arcs of radius 0.18s and 0.32s around the cone's front edge, each spanning 90
        // degrees from -45 (Qt counts in sixteenths of a degree), so they open to the right.
        for (const qreal r : {0.18 * s, 0.32 * s})
            p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
}

// Two white-filled pages, the front one shifted 0.22s right and down so it overlaps the back one.
void drawPages(QPainter& p, const QRectF& box) {
    const qreal s = box.width();
    p.setPen(QPen(Qt::black, qMax<qreal>(1.0, s / 20)));
    const QRectF back(box.left() + 0.15 * s, box.top() + 0.08 * s, 0.5 * s, 0.62 * s);
    const QRectF front = back.translated(0.22 * s, 0.22 * s);
    p.setBrush(Qt::white);
    p.drawRect(back);
    p.drawRect(front);
    for (int line = 1; line <= 3; ++line) {
        // Lines fall at 1/4.5, 2/4.5 and 3/4.5 of the front page's height; at s = 35 the page is
        // 21.7 high, giving lines about 4.8, 9.6 and 14.5 below its top.
        const qreal y = front.top() + line * front.height() / 4.5;
        p.drawLine(QPointF(front.left() + 0.08 * s, y), QPointF(front.right() - 0.08 * s, y));
    }
}

void drawCheck(QPainter& p, const QRectF& box) {
    const qreal s = box.width();
    // The tick uses a heavier pen than the other symbols, s/8 but at least 2.
    QPen pen(Qt::black, qMax<qreal>(2.0, s / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    QPainterPath tick;
    tick.moveTo(box.left() + 0.18 * s, box.top() + 0.52 * s);
    tick.lineTo(box.left() + 0.42 * s, box.top() + 0.76 * s);
    tick.lineTo(box.left() + 0.84 * s, box.top() + 0.26 * s);
    p.drawPath(tick);
}

}  // namespace

SymbolButton::SymbolButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void SymbolButton::initStyleOption(QStyleOptionButton* option) const {
    QPushButton::initStyleOption(option);
    option->palette = platform::steadyPalette(option->palette);
    option->state &= ~QStyle::State_On;  // a toggle keeps a plain button's look: its symbol shows its state
}

void SymbolButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Without clearing, the style would draw the caption character under the drawn symbol.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    // A 40 by 30 button gives a side of 21, and the 21 by 21 box is centred on the button.
    const qreal side = qMin(width(), height()) * 0.7;
    QRectF box(0, 0, side, side);
    box.moveCenter(QRectF(rect()).center());
    // While the button is held down, the symbol shifts one pixel right and down.
    if (isDown()) box.translate(1, 1);
    painter.setRenderHint(QPainter::Antialiasing);
    const QString symbol = text();
    if (symbol == QLatin1String("U"))
        drawSpeaker(painter, box, false);
    else if (symbol == QLatin1String("V"))
        drawSpeaker(painter, box, true);
    else if (symbol == QLatin1String("4"))
        drawPages(painter, box);
    else if (symbol == QLatin1String("a"))
        drawCheck(painter, box);
    else
        painter.drawText(rect(), Qt::AlignCenter, symbol);
}

}  // namespace about
