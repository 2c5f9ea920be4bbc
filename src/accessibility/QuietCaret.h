#pragma once
// Caret moves kept from screen readers while the program updates a text under the user's caret.

class QObject;
class QWidget;

namespace accessibility {

// While it lives, assistive tools are not told of caret moves in `widget`: for a text that the
// program updates under the user's caret, which stays on the same place of the text although its
// offset changes. A screen reader would take such a move for the user's and read the line again.
class QuietCaret {
public:
    explicit QuietCaret(QWidget& widget);
    ~QuietCaret();
    QuietCaret(const QuietCaret&) = delete;
    QuietCaret& operator=(const QuietCaret&) = delete;

private:
    QObject* outer_;
};

}  // namespace accessibility
