#pragma once
// A label or image that acts as a link: it takes the mouse press (so the window does not start a drag
// from it) and reports a click when the press ends on it.

#include <QLabel>

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
