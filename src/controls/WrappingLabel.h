#pragma once
// A label for a message box's plain text that wraps it inside a sensible width: at spaces where a
// line has one, and anywhere inside a run too long for a line (a path, a long file name), so no
// part of the text is ever cut off. Its text stays the text it was given, for screen readers and
// for copying: the line breaks exist only in the drawing.
//
// A text that fits on one line of at most 60 average characters (or half the screen's available
// width, whichever is smaller) is one line of its own width (a message box keeps Qt's own label
// for it); a longer one asks for that width and
// takes as many lines as it needs at the width it is given.
//
// As Qt's message box label, the text can be selected with the mouse and copied with Ctrl+C or
// the context menu ("Copiar", "Seleccionar todo"); the copy holds the text's own characters.

#include <QLabel>
#include <QMargins>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QTextOption>
#include <QWidget>
#include <utility>

class QTextLayout;

namespace controls {

class WrappingLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappingLabel(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // The widest line the label asks for, in pixels.
    int lineLimit() const;

    // Whether `text` is one line no wider than such a label's limit in the font of `label`, which
    // Qt's own label shows as it is.
    static bool fitsOnOneLine(const QString& text, const QWidget& label);

    // The part of the text that is selected (empty when none is).
    QString selectedPart() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Lays the text out in lines of at most `width` pixels with the given wrapping (ManualWrap: at
    // the text's own line breaks only); returns the height the lines take.
    qreal layOut(QTextLayout& layout, qreal width, QTextOption::WrapMode wrap) const;
    // Lays the text out as it is drawn in the label; returns where the first line starts.
    QPointF layOutShown(QTextLayout& layout) const;
    // The room around the text: contents margins and the label's margin.
    QMargins room() const;
    // The position in the text nearest to a point of the label.
    int positionAt(const QPoint& point) const;
    // The selection's start and length, inside the text.
    std::pair<int, int> selection() const;
    void copySelection() const;
    void selectAll();

    int anchor_ = 0;  // where the selection started
    int cursor_ = 0;  // where it ends
};

}  // namespace controls
