/*
 * Watches for the active modal widget by polling every 5 ms, starting from a zero-delay timer.
 * Once one appears, it copies its title, text, icon and buttons into a shared record, then clicks
 * the matching button. The shared pointer keeps the record alive for the test and for every
 * pending timer.
 */
#include "ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

void pollForModal(std::shared_ptr<ModalSeen> seen, QString buttonText, int triesLeft) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        if (triesLeft > 0)
            QTimer::singleShot(5, [=] { pollForModal(seen, buttonText, triesLeft - 1); });
        return;
    }
    seen->shown = true;
    seen->title = modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen->text = box->text();
        seen->iconName = box->icon() == QMessageBox::Information ? QStringLiteral("information")
                         : box->icon() == QMessageBox::Question  ? QStringLiteral("question")
                                                                  : QString();
        if (box->defaultButton()) seen->defaultButton = box->defaultButton()->text();
    }
    for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
        seen->buttons << button->text();
    }
    // All captions are recorded before any click; the first button whose caption matches exactly
    // is clicked.
    for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
        if (button->text() == buttonText) {
            button->click();
            return;
        }
    }
    modal->close();  // no such button: close it so that the test does not hang
}

}  // namespace

std::shared_ptr<ModalSeen> answerNextModal(const QString& buttonText) {
    auto seen = std::make_shared<ModalSeen>();
    QTimer::singleShot(0, [=] { pollForModal(seen, buttonText, 400); });
    return seen;
}
