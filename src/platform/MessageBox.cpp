/*
 * Shows modal message boxes with fixed button texts; each box is built, run under a FocusReturn
 * made just before exec, and deleted before returning, and focus is restored when the function
 * ends.
 */
#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/FocusReturn.h"

namespace msgbox {
namespace {

QMessageBox* makeBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& title) {
    auto* box = new QMessageBox(icon, title, text, QMessageBox::NoButton, parent);
    box->setTextFormat(Qt::PlainText);
    // Delete-on-close is off, so the box still exists after exec for clickedButton and the
    // explicit delete.
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    return box;
}

}  // namespace

void information(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox* box = makeBox(parent, QMessageBox::Information, text, title);
    QPushButton* ok = box->addButton(OkText, QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    const FocusReturn focusReturn;
    box->exec();
    delete box;
}

Answer question(QWidget* parent, const QString& text, const QString& title, Answer defaultAnswer) {
    QMessageBox* box = makeBox(parent, QMessageBox::Question, text, title);
    QPushButton* yes = box->addButton(YesText, QMessageBox::YesRole);
    QPushButton* no = box->addButton(NoText, QMessageBox::NoRole);
    box->setDefaultButton(defaultAnswer == Answer::No ? no : yes);
    box->setEscapeButton(no);
    const FocusReturn focusReturn;
    box->exec();
    // Since No is the escape button, Escape or closing the window counts as No, as does any result
    // other than Yes.
    const Answer answer = box->clickedButton() == yes ? Answer::Yes : Answer::No;
    delete box;
    return answer;
}

}  // namespace msgbox
