#pragma once
// A label that acts as a link: a click with the left button on it emits clicked(). Given the
// keyboard focus (a focus policy), Space emits it too and a focus frame shows; Enter is left to the
// window, whose default button it presses. Screen readers hear it as a link they can press.

#include <QLabel>
#include <QString>
#include <QWidget>

namespace controls {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);
    ClickableLabel(const QString& text, QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace controls
