/*
 * Shows a plain text wrapped to a width, shortened in the middle when it would be too tall, with
 * mouse selection and copying. shorten() derives shown_, head_ and tail_ from text() and must run
 * before anything lays the text out, so the constructor calls it after setText and changeEvent
 * reruns it on a font change. layOut() lays out shown_ for the size hints, painting and hit
 * testing alike, and layOutShown() places it in the contents rectangle. The selection ends anchor_
 * and cursor_ are positions in the full text: positionAt() maps clicks there through
 * fullPosition(), and paintEvent() maps them back through shownPosition().
 */
#include "controls/WrappingLabel.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSizePolicy>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

namespace controls {

namespace {

// Multiplied by the font's average character width to give the line limit: 7 px characters make
// 420 px.
constexpr int WidestLineInCharacters = 60;

// A text longer than this is never one line that fits the limit; its width is not even measured.
constexpr int LongestOneLiner = 4 * WidestLineInCharacters;

// What stands for the left-out middle of a shortened text.
constexpr QChar Ellipsis = QChar(0x2026);

// The boundary between two characters as a reader sees them (a letter with its accents, a pair of
// surrogates) nearest to `at`: at or before it, or at or after it. Only the characters around `at`
// are looked at.
int characterBoundary(const QString& text, int at, bool forward) {
    // The finder sees at most 64 characters, from at - 32 to at + 32, clipped to the text. Its
    // positions are relative to `from`, so `from` is added back to any position it returns.
    constexpr int Reach = 32;
    const int from = std::max(0, at - Reach);
    const int to = std::min(static_cast<int>(text.size()), at + Reach);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + from, to - from);
    finder.setPosition(at - from);
    // A position already on a boundary, as between two plain letters, is kept.
    if (finder.isAtBoundary()) return at;
    const qsizetype found = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
    // When the window holds no boundary the finder gives -1, and the position is kept as it is.
    return found < 0 ? at : from + static_cast<int>(found);
}

// The context menu, as Qt's own label offers it in Spanish.
const QString CopyText = QStringLiteral("&Copiar");
const QString SelectAllText = QStringLiteral("Seleccionar todo");

// Qt lays a text out in lines at its line separators, not at "\n"; the text keeps its length, so a
// position in the layout is the same position in the text.
QString withLineSeparators(QString text) { return text.replace(u'\n', QChar::LineSeparator); }

}  // namespace

// The format is set before the text so the text is taken as plain. shorten() reads text(), so it
// must come after setText. Height-for-width lets layouts ask heightForWidth() for the wrapped
// height.
WrappingLabel::WrappingLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
    shorten();
    setFocusPolicy(Qt::ClickFocus);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Both size hints use this, and layOutShown() takes the same margin off contentsRect().
QMargins WrappingLabel::room() const {
    const int m = margin();
    return contentsMargins() + QMargins(m, m, m, m);
}

qreal WrappingLabel::layOut(QTextLayout& layout, qreal width, QTextOption::WrapMode wrap) const {
    // visualAlignment turns leading and trailing into left and right for the layout direction.
    // Only the horizontal bits go to the option, because layOutShown() does the vertical
    // placement.
    QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wrap);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    layout.setFont(font());
    layout.setText(withLineSeparators(shown_));
    qreal height = 0;
    layout.beginLayout();
    // Each line is stacked under the one before it, so three lines of 17 px return 51.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

QPointF WrappingLabel::layOutShown(QTextLayout& layout) const {
    const QRect area = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    const qreal height = layOut(layout, area.width(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal top = area.top();
    // An area 100 px high that holds 51 px of text starts 24.5 px lower when the text is centred.
    if (alignment() & Qt::AlignVCenter)
        top += (area.height() - height) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += area.height() - height;
    return QPointF(area.left(), top);
}

namespace {

int lineLimitOf(const QWidget& label) {
    // With 7 px characters the limit is 420 px; on a screen whose available width is 600 px it
    // becomes 300.
    const int limit = WidestLineInCharacters * label.fontMetrics().averageCharWidth();
    const QScreen* shownOn = label.screen();
    return shownOn ? std::min(limit, shownOn->availableGeometry().width() / 2) : limit;
}

}  // namespace

int WrappingLabel::lineLimit() const { return lineLimitOf(*this); }

bool WrappingLabel::fitsOnOneLine(const QString& text, const QWidget& label) {
    // The length and newline tests run first, so a text of more than 240 characters is never
    // measured.
    return text.size() <= LongestOneLiner && !text.contains(u'\n') &&
           label.fontMetrics().horizontalAdvance(text) <= lineLimitOf(label);
}

void WrappingLabel::shorten() {
    const QString whole = text();
    const int length = static_cast<int>(whole.size());
    const QScreen* shownOn = screen();
    // With 17 px lines and 1000 px of available height, tallest is 500. Lines of 420 px with 7 px
    // characters give perLine 60, so most starts at 60 × 29 = 1740.
    const int lineHeight = std::max(1, fontMetrics().lineSpacing());
    const int tallest = std::max(4 * lineHeight, (shownOn ? shownOn->availableGeometry().height() : 768) / 2);
    const int perLine = std::max(1, lineLimit() / std::max(1, fontMetrics().averageCharWidth()));
    // A first guess from the size of an average character, made smaller while the lines it gives
    // are too tall (wide characters, many line breaks); each try lays out only what it shows.
    int most = perLine * (tallest / lineHeight);
    // In the unshortened state head_ covers the whole text and tail_ is empty. fullPosition and
    // shownPosition then return their input unchanged.
    head_ = length;
    tail_ = 0;
    shown_ = whole;
    for (int tries = 0; tries < 8; ++tries) {
        if (most < length) {
            // A text of 5000 characters with most at 1740 keeps about 870 characters at each end,
            // each cut moved to a character boundary. shown_ is then about 1741 characters long.
            head_ = characterBoundary(whole, most / 2, false);
            // The tail gets the odd character: most = 5 gives a head of 2 and a tail of 3.
            tail_ = length - characterBoundary(whole, length - (most - most / 2), true);
            shown_ = whole.left(head_) + Ellipsis + whole.right(tail_);
        }
        QTextLayout layout(QString(), font(), this);
        const qreal height = layOut(layout, lineLimit(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        // A text that is already within the height is kept as laid out. After eight tries the last
        // attempt stays, even if it is still too tall.
        if (height <= tallest) return;
        // This shrinks slightly more than in proportion: 1740 characters shown at 800 px against
        // 500 gives 1740 × 0.9 × 500 / 800 = 978. min() covers the first try, where shown_ is the
        // whole text and may be shorter than most. The result is never below 2.
        most = std::max(2, static_cast<int>(std::min<qsizetype>(most, shown_.size()) * 0.9 * tallest / height));
    }
}

int WrappingLabel::fullPosition(int shown) const {
    // With head_ 870 and tail_ 870 in a text of 5000, shown position 870 stays 870. Position 871,
    // just after the "…", becomes 4130, and 1741 becomes 5000.
    if (shown <= head_) return shown;
    return static_cast<int>(text().size()) - tail_ + std::min(shown - head_ - 1, tail_);
}

int WrappingLabel::shownPosition(int full, bool towardsEnd) const {
    // The inverse of fullPosition: full position 4130 gives 871. Full position 2000, inside the
    // left-out middle, gives 870, or 871 when towardsEnd is true.
    const int tailStart = static_cast<int>(text().size()) - tail_;
    if (full <= head_) return full;
    if (full >= tailStart) return head_ + 1 + full - tailStart;
    return towardsEnd ? head_ + 1 : head_;
}

void WrappingLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // The base handling runs first. The limits shorten() uses come from font metrics, so a new
    // font recomputes the shown text.
    if (event->type() == QEvent::FontChange) shorten();
}

int WrappingLabel::heightForWidth(int width) const {
    const QMargins around = room();
    QTextLayout layout(QString(), font(), const_cast<WrappingLabel*>(this));
    // A width of 300 with 4 px margins on each side leaves 292 px for the text. The floor of 1
    // keeps a tiny width from reaching zero or going below it.
    const qreal textWidth = std::max(1, width - around.left() - around.right());
    return qCeil(layOut(layout, textWidth, QTextOption::WrapAtWordBoundaryOrAnywhere)) + around.top() + around.bottom();
}

QSize WrappingLabel::minimumSizeHint() const {
    // The text's own width, as one line (or its lines at its own breaks), up to the limit.
    QTextLayout layout(QString(), font(), const_cast<WrappingLabel*>(this));
    // ManualWrap breaks only at the text's own newlines, which became line separators, so each
    // line's natural width is the text's own.
    layOut(layout, 0, QTextOption::ManualWrap);
    qreal natural = 0;
    for (int i = 0; i < layout.lineCount(); ++i) natural = std::max(natural, layout.lineAt(i).naturalTextWidth());
    const QMargins around = room();
    // A long text asks for the line limit, and heightForWidth then gives its wrapped height at
    // that width.
    const int width = std::min(qCeil(natural), lineLimit()) + around.left() + around.right();
    return QSize(width, heightForWidth(width));
}

QSize WrappingLabel::sizeHint() const { return minimumSizeHint(); }

std::pair<int, int> WrappingLabel::selection() const {
    const int end = static_cast<int>(text().size());
    // Dragging backwards leaves cursor_ before anchor_: anchor 10 and cursor 4 give start 4 and
    // length 6. Both ends are clamped to the text.
    const int from = std::clamp(std::min(anchor_, cursor_), 0, end);
    return {from, std::clamp(std::max(anchor_, cursor_), 0, end) - from};
}

QString WrappingLabel::selectedPart() const {
    const auto [from, length] = selection();
    // This reads from text(), not shown_, so a selection spanning the "…" copies the left-out
    // middle.
    return text().mid(from, length);
}

void WrappingLabel::paintEvent(QPaintEvent*) {
    QTextLayout layout(QString(), font(), this);
    const QPointF origin = layOutShown(layout);
    QList<QTextLayout::FormatRange> selected;
    if (const auto [from, length] = selection(); length > 0) {
        QTextLayout::FormatRange range;
        range.start = shownPosition(from, false);
        // The start maps towards the beginning and the end towards the end, so a selection that
        // ends inside the left-out middle covers the "…".
        range.length = shownPosition(from + length, true) - range.start;
        range.format.setBackground(palette().brush(QPalette::Highlight));
        range.format.setForeground(palette().brush(QPalette::HighlightedText));
        selected << range;
    }
    QPainter painter(this);
    // Unselected text is drawn in the foreground role's colour, while the selected range carries
    // its own colours.
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, origin, selected);
}

int WrappingLabel::positionAt(const QPoint& point) const {
    QTextLayout layout(QString(), font(), const_cast<WrappingLabel*>(this));
    const QPointF at = QPointF(point) - layOutShown(layout);
    // An empty layout has no line to hit, so position 0 is the only answer.
    if (layout.lineCount() == 0) return 0;
    // Lines are checked from top to bottom. A point below the last line goes to the last line, and
    // one above the first goes to the first. xToCursor gives a shown position, which fullPosition
    // maps into the text.
    int row = 0;
    while (row + 1 < layout.lineCount() && at.y() >= layout.lineAt(row).rect().bottom()) ++row;
    return fullPosition(layout.lineAt(row).xToCursor(at.x()));
}

void WrappingLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    // A press starts a new, empty selection at the clicked spot. Other buttons keep QLabel's
    // handling.
    anchor_ = cursor_ = positionAt(event->position().toPoint());
    update();
}

void WrappingLabel::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    // Dragging moves only cursor_; anchor_ stays where the press was.
    cursor_ = positionAt(event->position().toPoint());
    update();
}

void WrappingLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Where the system keeps a selection beside the clipboard, what is selected with the mouse goes there.
    QClipboard* clipboard = QGuiApplication::clipboard();
    // This applies only on systems with a separate selection clipboard, and only to a non-empty
    // selection.
    if (event->button() == Qt::LeftButton && selection().second > 0 && clipboard->supportsSelection())
        clipboard->setText(selectedPart(), QClipboard::Selection);
}

void WrappingLabel::keyPressEvent(QKeyEvent* event) {
    // Without a selection, Ctrl+C goes on to QLabel.
    if (event->matches(QKeySequence::Copy) && selection().second > 0) {
        copySelection();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void WrappingLabel::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copy = menu.addAction(CopyText, this, &WrappingLabel::copySelection);
    copy->setShortcut(QKeySequence::Copy);
    // The entry is greyed out when nothing is selected.
    copy->setEnabled(selection().second > 0);
    menu.addSeparator();
    menu.addAction(SelectAllText, this, &WrappingLabel::selectAll);
    // exec() blocks until the menu closes, so the menu held on the stack lasts as long as it is
    // used.
    menu.exec(event->globalPos());
}

void WrappingLabel::copySelection() const { QGuiApplication::clipboard()->setText(selectedPart()); }

// Selects the whole text, the left-out middle included.
void WrappingLabel::selectAll() {
    anchor_ = 0;
    cursor_ = static_cast<int>(text().size());
    update();
}

}  // namespace controls
