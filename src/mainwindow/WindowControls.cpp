/*
 * Builds the window's frames and buttons: each is parented to its container, named for lookup and
 * placed at a pixel rectangle the caller already converted from twips. Buttons also get a spoken
 * name, Enter handling and a white face.
 */
#include "mainwindow/WindowControls.h"

#include <QGroupBox>
#include <QLatin1String>
#include <QPalette>
#include <QPushButton>

#include "accessibility/AccessibleObjects.h"
#include "platform/ButtonKeys.h"

namespace mainwindow {

QGroupBox* makeFrame(QWidget* container, const char* name, const QString& caption, QRect geometry, Caption heard) {
    auto* frame = new QGroupBox(container);
    if (heard == Caption::HeardInside) accessibility::setCaptionHeardInside(*frame);
    frame->setTitle(caption);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(geometry);
    return frame;
}

QPushButton* makeButton(QWidget* container, const char* name, const QString& caption, QRect geometry,
                        const QString& spokenName) {
    auto* button = new QPushButton(caption, container);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setAccessibleName(spokenName.isEmpty() ? accessibility::withoutAccessKeyMarkers(caption) : spokenName);
    // Not auto-default, so a focused button is not made the default one; Enter is handled by
    // pressOnEnter instead.
    button->setAutoDefault(false);
    platform::pressOnEnter(*button);
    QPalette white = button->palette();
    white.setColor(QPalette::Button, Qt::white);
    button->setPalette(white);
    return button;
}

}  // namespace mainwindow
