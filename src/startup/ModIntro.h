#pragma once
// The start-up module: the centring rule, the colour-keyed window and the topmost band, shared by
// the splash, the main window and the About window.

#include <QColor>
#include <QRect>
#include <QString>
#include <functional>
#include <initializer_list>

class QWidget;

namespace ModIntro {

// Windows are cut out wherever they show exactly this colour.
inline constexpr QRgb KeyColour = 0xFFFF00FF;  // RGB(255, 0, 255)

inline const QString TopMostEnabled = QStringLiteral("Enabled");
inline const QString TopMostDisabled = QStringLiteral("Disabled");

// Puts the window into the topmost band for exactly "Enabled", out of it for exactly "Disabled"
// (case counts); any other text does nothing. Position and size stay.
void SetTopMost(const QString& state, QWidget& window);

// What SetTopMost does to the window; tests replace it to record the calls. An empty function
// restores the real one.
using TopMostAction = std::function<void(QWidget& window, bool topMost)>;
void setTopMostAction(TopMostAction action);

// The centring rule on one axis, in twips: the difference in single precision, rounded half to
// even, then halved in integers toward zero. Nothing is clamped.
int CentredOffset(float screenTwips, float windowTwips);

// Moves the window, by its outer size, to the middle of its whole screen (taskbar included).
void CentreWindow(QWidget& window);

// Makes every pixel of the window that shows the key colour see-through, and lets clicks there
// through to what lies below. The shape is taken from what the window draws now; call it again
// when that changes.
void MakeColourKeyed(QWidget& window);

// Takes the shape of some areas of a colour-keyed window afresh, after what it draws there changed.
// The new shape reaches the server with the window's next events.
void UpdateColourKey(QWidget& window, std::initializer_list<QRect> areas);

}  // namespace ModIntro
