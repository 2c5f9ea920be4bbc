#pragma once
// What the two systems' loads and saves of the panes' files share.

#include <QString>

namespace textfiles {

// The system reads a name only up to a NUL, so a name with one would open another file (a dropped
// "a.txt%00.evil" would open a.txt): no file has such a name, and a load or save of one is refused
// with this reason.
inline const QString NulInName = QStringLiteral("el nombre contiene un carácter nulo, que ningún archivo puede tener");

}  // namespace textfiles
