#include "controls/MessageBox.h"

#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "controls/ButtonTexts.h"
#include "controls/WrappingLabel.h"
#include "platform/FocusReturn.h"

namespace controls {
namespace {

const QString TextLabelName = QStringLiteral("qt_msgbox_label");

// Qt's own text label wraps only at spaces and breaks a long run without spaces only at the full
// width of the screen, where it is cut off. A WrappingLabel takes its place in the box's layout,
// unless the text is one line that fits: Qt's label then shows it as Qt's own boxes do.
// Qt's label stays in the box, hidden, with the same text: the box's text() and what assistive
// tools read as the box's value come from it, and they see that label itself as not shown. The
// name of the box's label goes to the label that is shown, so whatever looks for the box's text
// label finds that one.
void wrapText(QMessageBox& box) {
    auto* qtLabel = box.findChild<QLabel*>(TextLabelName, Qt::FindDirectChildrenOnly);
    if (!qtLabel || !box.layout() || WrappingLabel::fitsOnOneLine(box.text(), *qtLabel)) return;
    auto* label = new WrappingLabel(box.text(), &box);
    label->setAlignment(qtLabel->alignment());
    label->setContentsMargins(qtLabel->contentsMargins());
    label->setMargin(qtLabel->margin());
    delete box.layout()->replaceWidget(qtLabel, label);
    qtLabel->hide();
    qtLabel->setObjectName(TextLabelName + QStringLiteral("_unwrapped"));
    label->setObjectName(TextLabelName);
}

// A box centred over the window it belongs to, as the system's boxes are: its centre on the owner's
// centre. Qt places a dialog by a guess of the frames' sizes (up to 40 pixels high, twice that at
// 200 %) that left it that much above the centre. The box's size is known once its show event has
// run, before it reaches the screen; there it is placed by its inside, which is centred on the
// owner's inside, so that frames of the same kind are centred too. It stays on the owner's screen.
class CentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        if (!owner || !owner->isVisible()) return;
        QRect placed(QPoint(), size());
        placed.moveCenter(owner->geometry().center());
        if (const QScreen* screen = owner->screen()) {
            const QRect room = screen->availableGeometry();
            placed.moveLeft(std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() - width())));
            placed.moveTop(std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() - height())));
        }
        move(placed.topLeft());
    }
};

QMessageBox* makeBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& title) {
    auto* box = new CentredBox(icon, title, text, QMessageBox::NoButton, parent);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    wrapText(*box);
    return box;
}

}  // namespace

void informationBox(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox* box = makeBox(parent, QMessageBox::Information, text, title);
    QPushButton* ok = box->addButton(OkText, QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    const platform::FocusReturn focusReturn;
    box->exec();
    delete box;
}

Answer questionBox(QWidget* parent, const QString& text, const QString& title, Answer defaultAnswer) {
    QMessageBox* box = makeBox(parent, QMessageBox::Question, text, title);
    QPushButton* yes = box->addButton(YesText, QMessageBox::YesRole);
    QPushButton* no = box->addButton(NoText, QMessageBox::NoRole);
    box->setDefaultButton(defaultAnswer == Answer::No ? no : yes);
    box->setEscapeButton(no);
    const platform::FocusReturn focusReturn;
    box->exec();
    const Answer answer = box->clickedButton() == yes ? Answer::Yes : Answer::No;
    delete box;
    return answer;
}

}  // namespace controls
