#pragma once
// The command line's own work: the cipher over files and streams, the help and the version. It
// needs no display and loads no window library.

#include <string>

#include "commandline/Options.h"
#include "commandline/StandardStreams.h"

namespace commandline {

// Exit statuses.
inline constexpr int Success = 0;
inline constexpr int FileFailed = 1;  // a file that can't be read or written
inline constexpr int WrongUsage = 2;

// Runs an Encrypt, Decrypt, Help or Version request, with messages on standard error. A standard
// stream that was closed at start (`closed`) can be neither read nor written.
int run(const Options& options, const ClosedStreams& closed = {});

// Writes "velnora: <message>" to standard error.
void reportFailure(const std::string& message);

// Tells standard error what is wrong with the arguments and where the help is; WrongUsage.
int reportUsageError(const std::string& why);

}  // namespace commandline
