#pragma once
// Rewriting an existing file where it stands (a file with other names, another user's file, one in
// a folder without room or write access for a second copy) so that a kill at any instant loses
// nothing. Before the first byte of the file changes, its old bytes are kept in a copy of their own
// and a note beside the copy names the file; both go once the new text is whole and on disk. A
// later start finds what an interrupted rewrite left (interruptedRewrites) and can put the old
// text back.
//
// The copies live in folders of this user's own (keepingFolders): the first that takes one. A
// rewrite holds a lock on its copy while it runs, and the system drops it however the process
// ends, so a copy that can be locked belongs to no running save.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace textfiles {

// The moments of a rewrite, in order; tests stop a rewrite at each.
enum class RewriteStep { CopyKept, NoteWritten, NewBytesWritten, Truncated, Synced, NoteRemoved };

struct Keeping {
    std::vector<std::string> folders;                  // where copies go: the first that takes one
    std::function<void(RewriteStep)> afterStep = {};  // told after each step
};

// This user's folders for the copies: $XDG_STATE_HOME/velnora (~/.local/state/velnora), which
// outlasts a restart, then $XDG_RUNTIME_DIR/velnora, which is in memory and has room when a disk
// is full. Made when first needed.
std::vector<std::string> keepingFolders();

// Rewrites the file `name` with `bytes`; `oldSize` is its present size. Returns why it could not:
// the file then holds its old text (put back when the new one could not be written whole). When
// no copy of the old bytes can be kept anywhere, the file is not touched.
std::optional<QString> rewriteInPlace(const QByteArray& name, const std::string& bytes, off_t oldSize,
                                      const Keeping& keeping);

// What a rewrite stopped by a kill left: the file, which holds neither its old text nor the new one
// whole, and the copy of its old text.
struct InterruptedRewrite {
    QByteArray file;
    std::string copy;
    std::string note;
};

// The interrupted rewrites in `folders`. What a finished or not yet begun rewrite left there (the
// file holds the new or the old text whole) is removed on the way; a running save's is left alone.
std::vector<InterruptedRewrite> interruptedRewrites(const std::vector<std::string>& folders);

// Puts the copy's text back into the file (a rewrite of its own, as safe), then removes the copy
// and its note. Returns why it could not.
std::optional<QString> restoreOldText(const InterruptedRewrite& rewrite, const Keeping& keeping);

// Removes the note and gives the copy a name of its own ("texto-anterior-XXXXXX.txt" in its
// folder), for the user; it is not reported again. Returns where the copy is.
std::string keepCopyOnly(const InterruptedRewrite& rewrite);

}  // namespace textfiles
