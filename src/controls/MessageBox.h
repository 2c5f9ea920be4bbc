#pragma once
// Modal message boxes with a Spanish title, text and buttons: information boxes with "Aceptar",
// questions with "Sí" and "No". A long text wraps inside a box that fits the screen (WrappingLabel):
// at spaces, and anywhere inside a run too long for a line, such as a path.

#include <QString>

class QWidget;

namespace controls {

enum class Answer { Ok, Yes, No };

// The title of every box that tells of a failure.
inline const QString ErrorTitle = QStringLiteral("Error!");

// An information icon and "Aceptar"; returns when the box is dismissed.
void informationBox(QWidget* parent, const QString& text, const QString& title);

// A question icon with "Sí" and "No"; `defaultAnswer` is the button that Enter presses.
// Esc and the close box answer No.
Answer questionBox(QWidget* parent, const QString& text, const QString& title, Answer defaultAnswer = Answer::Yes);

}  // namespace controls
