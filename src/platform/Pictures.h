#pragma once
// The program's pictures, compiled in as Qt resources, in the drawing that suits the screen.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace platform {

// The name of a picture's drawing at twice the density, as Qt names them and always a PNG (Qt reads
// a large GIF several times slower): "torch0.png" gives "torch0@2x.png", "splash.gif" gives
// "splash@2x.png".
QString atTwiceTheDensity(const QString& name);

// The picture ":/<name>". On a screen with more than one device pixel to each logical pixel it is
// the drawing at twice the density, where there is one, so that it shows sharp there. Either way
// its logical size is the plain picture's: the @2x drawing has a device pixel ratio of 2.
QPixmap loadPicture(const QString& name, qreal devicePixelRatio);

// The program's icon (":/velnora.ico", 32 x 32 and 16 x 16, with the 32 x 32 drawing at twice the
// density, ":/velnora@2x.png"), read once and shared by every window that shows it. Asked for a
// 32 x 32 pixmap where a logical pixel is two device pixels, it gives the 64 x 64 drawing rather
// than the plain one enlarged. The toolkit keeps the pixmaps it makes of an icon in its pixmap
// cache under that icon's own pictures, so a fresh copy read for each window would leave another
// set there each time.
const QIcon& programIcon();

}  // namespace platform
