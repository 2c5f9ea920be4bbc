#pragma once
// Drops that other programs make on the program's windows, taken out of Qt's hands where the system
// lets the program do so (on X11: X11OtherProgramsDrops.cpp).
//
// Qt reads what was dropped there and then, on the windows' thread, waiting on the program that
// dragged it, and tells that program that the drop is over as soon as the widget's drop event
// returns: a widget that read the data without waiting would have to hold the drop event open and
// run the program's events inside it. So where drops are taken, another program's drop never
// reaches Qt's drop events. The widget that took the drag last (whose drag move it accepted) gets
// it later, on the windows' thread, as an OtherProgramsDrop, and reads its data through a
// ClipboardReader (Mode::Drop, at the drop's time) while the program runs on; the drop is over when
// the widget finishes it. A drop that no widget took is refused at once. The program's own drags,
// and every drop where drops are not taken, come as Qt's drop events with their data; a widget
// handles both ways alike and never asks which one the system has.

#include <QObject>
#include <QWindow>
#include <QtCore/qnamespace.h>
#include <cstdint>
#include <functional>
#include <memory>

namespace clipboard {

// A drop that another program made, whose data is still to be read.
class OtherProgramsDrop {
public:
    // A drop that was never finished is refused: the program that dragged stops waiting for it.
    virtual ~OtherProgramsDrop() = default;
    // When the drop was made, as the system that carried it counts time: its data is asked for as
    // of then (Request::time).
    virtual std::uint32_t time() const = 0;
    // Tells the program that dragged that the drop is over: taken by `action` (a move lets it delete
    // what it dragged), or refused with Qt::IgnoreAction. Only the first call counts.
    virtual void finish(Qt::DropAction action) = 0;
};

using DropTaker = std::function<void(std::unique_ptr<OtherProgramsDrop>)>;

// Takes the drops of other programs out of Qt's hands, for the whole program, where the system lets
// it; elsewhere it does nothing, and neither do dragTakenBy() and dragLeft(). Done once, before any
// drag comes.
void takeOtherProgramsDrops();

// `widget`, in `window`, takes the drag that is over it now: its drop, when it comes on that window,
// goes to `take`, later, on the windows' thread, while `widget` lives (and is refused otherwise).
void dragTakenBy(QObject* widget, const QWindow* window, DropTaker take);
// The drag has left `widget`, or was not taken: a drop that comes then is refused.
void dragLeft(const QObject* widget);

}  // namespace clipboard
