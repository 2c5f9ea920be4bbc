#pragma once
// A window's control found by its name, as accessibility tools and tests find it: the windows keep
// their controls to themselves.

#include <QObject>
#include <QString>
#include <QtGlobal>

template <typename Control>
Control* control(const QObject& window, const QString& name) {
    auto* found = window.findChild<Control*>(name);
    if (!found) qFatal("%s has no control named %s", qPrintable(window.objectName()), qPrintable(name));
    return found;
}
