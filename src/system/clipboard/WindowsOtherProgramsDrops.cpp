#include "system/clipboard/OtherProgramsDrop.h"

// Windows hands a drop's data over as the drop comes, without waiting on the program that dragged
// it: every drop comes through Qt's drop events, and none is taken out of Qt's hands.

namespace clipboard {

void takeOtherProgramsDrops() {}

void dragTakenBy(QObject*, const QWindow*, DropTaker) {}

void dragLeft(const QObject*) {}

}  // namespace clipboard
