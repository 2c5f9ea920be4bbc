#pragma once
// The start-up module: the topmost band that the splash is put into while it shows.

#include <QString>

class QWidget;

namespace startup::ModIntro {

inline const QString TopMostEnabled = QStringLiteral("Enabled");
inline const QString TopMostDisabled = QStringLiteral("Disabled");

// Puts the window into the topmost band for exactly "Enabled", out of it for exactly "Disabled"
// (case counts); any other text does nothing. Position and size stay: the stays-on-top flag changes
// on the live window, which is not re-created.
void SetTopMost(const QString& state, QWidget& window);

}  // namespace startup::ModIntro
