#pragma once
// Reading and writing the panes' text files.
