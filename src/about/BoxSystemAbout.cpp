#include "about/SystemAbout.h"
#include "about/SystemAboutBox.h"
#include "platform/FocusReturn.h"

namespace about {

// No system box to open here: the program shows the same facts in a box of its own.
void showSystemAbout(const SystemAboutRequest& request) {
    SystemAboutBox box(request.icon, request.facts.machine(), request.facts.memory(), request.year, &request.owner);
    const platform::FocusReturn focusReturn;
    box.exec();
}

}  // namespace about
