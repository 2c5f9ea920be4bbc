#include "mainwindow/PaneGroup.h"

#include <QAction>
#include <QByteArray>
#include <QGroupBox>
#include <QLatin1String>
#include <QObject>
#include <QPushButton>
#include <cstddef>
#include <iterator>

#include "accessibility/AccessibleObjects.h"
#include "controls/TextBox.h"
#include "mainwindow/PaneClipboard.h"
#include "mainwindow/SpokenCount.h"
#include "mainwindow/WindowControls.h"
#include "platform/Twips.h"
#include "textfiles/PaneRules.h"

namespace mainwindow {

namespace {

// The counter caption is the design caption, the separator and the count's words around the number.
const QString CounterSeparator = QStringLiteral("  -  ");
const QString CountPrefix = QStringLiteral("Cantidad Caracteres: ");
const QString CountSuffix = QStringLiteral("   (ENTER equivale a 2 caracteres).");

// What a screen reader says for a strip, which has no caption, before its pane's caption.
const QString StripPrefix = QStringLiteral("Portapapeles del ");

// A strip button: its name in the source pane's strip, its caption, its place in the order the Tab
// key visits that strip (0 first), and what its click does to its pane.
struct StripButton {
    const char* name;
    const char* caption;
    std::size_t tabPlace;
    void (*click)(controls::TextBox& pane, bool cutKeepsOtherFormats);
};

// The strip's buttons from left to right.
const StripButton StripButtons[] = {
    {"cmdCortar", "&C&ortar", 3, [](controls::TextBox& pane, bool keepOtherFormats) { cut(pane, keepOtherFormats); }},
    {"cmdCopiar", "&Copiar", 0, [](controls::TextBox& pane, bool) { copy(pane); }},
    {"cmdSeleccionar", "&Seleccionar", 1, [](controls::TextBox& pane, bool) { selectAll(pane); }},
    {"cmdPegar", "&Pegar", 2, [](controls::TextBox& pane, bool) { paste(pane); }},
};

// In twips: the strip's buttons side by side, the first as far from the strip's left edge as from
// its top; the strip as wide as its buttons with that margin on both sides.
constexpr int ButtonWidth = 975, ButtonHeight = 325, ButtonStep = 1080, StripMargin = 120, StripHeight = 495;
// The strip overlaps the bottom of its pane's frame by this much.
constexpr int StripOverlap = 15;

QRect inPixels(const QRect& twips) { return platform::twipsRect(twips.x(), twips.y(), twips.width(), twips.height()); }

// The strip, in twips: centred under the frame and overlapping it.
QRect stripTwips(const QRect& frameTwips) {
    const int width = 2 * StripMargin + static_cast<int>(std::size(StripButtons) - 1) * ButtonStep + ButtonWidth;
    return QRect(frameTwips.x() + (frameTwips.width() - width) / 2,
                 frameTwips.y() + frameTwips.height() - StripOverlap, width, StripHeight);
}

// The count as the frame's caption shows it after the pane's name: "Cantidad Caracteres: 12   (ENTER
// equivale a 2 caracteres).". Empty for an empty pane, whose caption shows no count.
QString shownCount(const controls::TextBox& pane) {
    const std::size_t count = pane.text().size();
    return count == 0 ? QString() : CountPrefix + QString::number(count) + CountSuffix;
}

}  // namespace

PaneGroup::PaneGroup(const PaneGroupDesign& design, QWidget& frameContainer, QWidget& stripContainer,
                     clipboard::ClipboardReader* clipboard, accessibility::Announcer& announcer)
    : caption_(design.caption) {
    frame_ = makeFrame(&frameContainer, design.frameName, caption_, inPixels(design.frameTwips), Caption::HeardInside);
    pane_ = new controls::TextBox(frame_, clipboard);
    pane_->setObjectName(QLatin1String(design.paneName));
    pane_->setGeometry(inPixels(design.paneTwips));
    pane_->setMaxLength(static_cast<int>(textfiles::PaneLimit));
    pane_->setAccessibleName(caption_);
    spokenCount_ = new SpokenCount(*pane_, announcer);

    strip_ = makeFrame(&stripContainer, design.stripName, QString(), inPixels(stripTwips(design.frameTwips)));
    strip_->setAccessibleName(StripPrefix + caption_);
    int left = StripMargin;
    for (const StripButton& kind : StripButtons) {
        const QString caption = QString::fromUtf8(kind.caption);
        // The two strips have the same captions: each button's spoken name says its pane.
        const QString spoken = accessibility::withoutAccessKeyMarkers(caption) + QStringLiteral(" ") + caption_;
        const QByteArray name = QByteArray(kind.name).append(design.buttonSuffix);
        const QRect place = inPixels(QRect(left, StripMargin, ButtonWidth, ButtonHeight));
        QPushButton* button = makeButton(strip_, name.constData(), caption, place, spoken);
        QObject::connect(button, &QPushButton::clicked, pane_,
                         [pane = pane_, click = kind.click, keep = design.cutKeepsOtherFormats] {
                             click(*pane, keep);
                         });
        buttons_.push_back(button);
        left += ButtonStep;
    }
}

std::vector<QPushButton*> PaneGroup::buttonsInTabOrder() const {
    std::vector<QPushButton*> order(buttons_.size());
    for (std::size_t i = 0; i < buttons_.size(); ++i) order[StripButtons[i].tabPlace] = buttons_[i];
    return order;
}

void PaneGroup::showCount(QAction& saveItem) {
    const QString count = shownCount(*pane_);
    frame_->setTitle(count.isEmpty() ? caption_ : caption_ + CounterSeparator + count);
    saveItem.setEnabled(!count.isEmpty());
    spokenCount_->changed(count);
}

}  // namespace mainwindow
