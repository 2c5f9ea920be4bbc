#include "music/MusicThread.h"

#include <utility>

#include "threads/ApplicationObjects.h"

namespace music {
namespace {

// The owner of the music's thread; the tune is stopped before it ends.
struct MusicThread;

}  // namespace

void runOnMusicThread(MusicCall call) { threads::postToApplicationThread<MusicThread>(std::move(call)); }

}  // namespace music
