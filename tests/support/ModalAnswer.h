#pragma once
// Answers the modal box that a test's next step opens: when a modal widget becomes active, it
// records its title and text and clicks the button with the given caption.

#include <QString>
#include <QStringList>
#include <memory>

struct ModalSeen {
    bool shown = false;
    QString title;
    QString text;
    QStringList buttons;
    QString iconName;  // "information", "question" or ""
    QString defaultButton;
};

// Arms the answer; the returned record is filled when the box appears. Call before the step.
std::shared_ptr<ModalSeen> answerNextModal(const QString& buttonText);
