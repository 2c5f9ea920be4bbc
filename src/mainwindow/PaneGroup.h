#pragma once
// One of the main window's two panes with what comes with it: the frame around the pane, whose
// caption shows the pane's character count, and the strip of clipboard buttons under it, with what
// a screen reader hears of them. The window is made of two such groups: the source pane's above and
// the result pane's below.

#include <QRect>
#include <QString>
#include <vector>

class QAction;
class QGroupBox;
class QPushButton;
class QWidget;
namespace accessibility {
class Announcer;
}
namespace clipboard {
class ClipboardReader;
}
namespace controls {
class TextBox;
}

namespace mainwindow {

class SpokenCount;

// What sets one group apart from the other.
struct PaneGroupDesign {
    // The controls' names, also their object names.
    const char* frameName;
    const char* paneName;
    const char* stripName;
    // Follows each strip button's name: the result pane's "cmdCortar2".
    const char* buttonSuffix;
    // The frame's design caption, which also names the pane, its strip and its buttons to a screen
    // reader.
    QString caption;
    // In twips: the frame in its container, the pane in the frame.
    QRect frameTwips;
    QRect paneTwips;
    // The strip's Cut leaves the clipboard's other formats on it.
    bool cutKeepsOtherFormats;
};

class PaneGroup {
public:
    // The frame goes into `frameContainer` and the strip into `stripContainer`, which has the same
    // origin: the strip is centred under the frame and overlaps it a little. The pane reads the
    // clipboard through `clipboard` and its count is spoken through `announcer`.
    PaneGroup(const PaneGroupDesign& design, QWidget& frameContainer, QWidget& stripContainer,
              clipboard::ClipboardReader* clipboard, accessibility::Announcer& announcer);

    QGroupBox& frame() const { return *frame_; }
    controls::TextBox& pane() const { return *pane_; }
    QGroupBox& strip() const { return *strip_; }

    // The strip's buttons in the order the Tab key visits the source pane's strip; it visits the
    // result pane's the other way round.
    std::vector<QPushButton*> buttonsInTabOrder() const;

    // The pane's text changed: the frame's caption shows the count after the pane's name (an empty
    // pane's, its design caption alone), `saveItem` is enabled while the pane holds text, and a
    // screen reader hears the count as the caption shows it.
    void showCount(QAction& saveItem);

private:
    QString caption_;
    QGroupBox* frame_ = nullptr;
    controls::TextBox* pane_ = nullptr;
    QGroupBox* strip_ = nullptr;
    std::vector<QPushButton*> buttons_;  // from left to right
    SpokenCount* spokenCount_ = nullptr;
};

}  // namespace mainwindow
