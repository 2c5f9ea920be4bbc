#pragma once
// The captions of the command buttons that every window shares, in one place.

#include <QString>

namespace controls {

inline const QString OkText = QStringLiteral("Aceptar");
inline const QString YesText = QStringLiteral("Sí");
inline const QString NoText = QStringLiteral("No");

}  // namespace controls
