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
// A text too long for half the screen's height (a name of thousands of bytes) is shown shortened
// in the middle: its beginning, "…" and its end, as much as fits. Only what is shown is laid out,
// so such a text costs what its shown part costs, however long it is.
//
// As Qt's message box label, the text can be selected with the mouse and copied with Ctrl+C or
// the context menu ("Copiar", "Seleccionar todo"); the copy holds the text's own characters, the
// left-out middle too when the selection spans it.

#include <QEvent>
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

    // The text as drawn: the whole text, or its shortened form.
    const QString& shownText() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Chooses the shown text for the label's font and screen.
    void shorten();
    // Where a position of the shown text lies in the text; one inside the left-out middle goes to
    // its start (`towardsEnd` false) or its end.
    int fullPosition(int shown) const;
    int shownPosition(int full, bool towardsEnd) const;
    // Lays the shown text out in lines of at most `width` pixels with the given wrapping (ManualWrap: at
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

    QString shown_;   // the text as drawn
    int head_ = 0;    // how many characters of the text's beginning it shows before the "…"
    int tail_ = 0;    // and of its end after it; with no "…", head_ is the whole text
    int anchor_ = 0;  // where the selection started, in the text
    int cursor_ = 0;  // where it ends
};

}  // namespace controls
