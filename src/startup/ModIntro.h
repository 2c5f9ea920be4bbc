#pragma once
// The start-up module: the topmost band that the splash is put into while it shows.

#include <QString>
#include <functional>

class QWidget;

namespace startup::ModIntro {

inline const QString TopMostEnabled = QStringLiteral("Enabled");
inline const QString TopMostDisabled = QStringLiteral("Disabled");

// Puts the window into the topmost band for exactly "Enabled", out of it for exactly "Disabled"
// (case counts); any other text does nothing. Position and size stay.
void SetTopMost(const QString& state, QWidget& window);

// What SetTopMost does to the window; tests replace it to record the calls. An empty function
// restores the real one.
using TopMostAction = std::function<void(QWidget& window, bool topMost)>;
void setTopMostAction(TopMostAction action);

}  // namespace startup::ModIntro
